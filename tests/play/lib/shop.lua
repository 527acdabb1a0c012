-- The shop's screen, worked with keys and clicks. Items go by their objects' names in the catalogue.

local shop = {}

function shop.wallet() return statics("PlayerInfoManager") end

function shop.item(name)
  for _, item in ipairs(findAll("GameItem")) do
    if item.name == name and not item.ShopVariables.isDivision then return item end
  end
  error("the catalogue has no " .. name)
end

function shop.owned(name)
  local item = shop.item(name)
  return find("ShopManager"):GetBIValue(item.ID, item.ShopVariables.gemPrice)
end

function shop.equipped(name) return find("StuffManager"):AlredyEquiped(shop.item(name)) end

function shop.open()
  waitUntil(function() return find("PreviewManager") end, 2, "the preview room")
  tap("B")
  waitUntil(function() return reachable("ShopClose") end, 1, "the shop to open")
  wait(0.2)
end

function shop.close()
  click("ShopClose")
  frames(2)
end

function shop.select(name)
  local category = shop.item(name).parentObject.name
  local button = "Elements/" .. category .. "/Viewport/Content/" .. name
  if not shown("Elements/" .. category) then click("Categories/" .. category) end
  if find("ShopManager").SelectedItem.name == name then return end
  frames(1)
  scrollTo(button)
  click(button)
end

-- Clicks the first free slot that the open dialog allows, or else the first that it allows at all.
function shop.chooseSlot()
  local chosen
  for _, slot in ipairs(findAll("DialogSlotHelper")) do
    local better = not chosen or (chosen.ItemIcon.active and not slot.ItemIcon.active)
    if slot.Button.usable and not slot.BuyFirst and better then chosen = slot end
  end
  click(chosen.fullPath)
end

-- Buys the selected item with what the player has, and equips it where its kind allows.
function shop.buySelected()
  local name = find("ShopManager").SelectedItem.name
  if shown("BuyPanel") then click("BuyPanel/Buy") end
  if shown("AbilityInfo/Slots") then click("AbilityInfo/Slots") end
  -- A pack's weapons that find no free slot are asked for one after another.
  for _ = 1, 8 do
    if not shown("ShopPanel/Dialogs") then break end
    shop.chooseSlot()
    frames(1)
  end
  if shown("Info/Equip") and not shop.equipped(name) then click("Info/Equip") end
end

return shop
