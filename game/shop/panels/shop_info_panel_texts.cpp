/*
 * Chooses the texts that an item shows, in English or in Chinese. NameOf and DescriptionOf ask for
 * the stored language and either return the offer's English text or go on to the Chinese lookup.
 * That lookup searches a fixed table by the item's English name and then falls back on the offer's
 * own fields. setItemName and setDescription use the table alone.
 */
#include "game/shop/panels/shop_info_panel.hpp"

#include "game/foundation/localization/localization_manager.hpp"

namespace Game::Shop {
namespace {

struct ChineseTexts {
    // Compared with the item's English name character by character, case included. A key must
    // therefore keep the exact spelling of that name, however odd; correcting only one of the two
    // breaks the match.
    std::string_view key;
    std::string_view name;
    std::string_view description;
};

// The views point at string literals, so the table needs no setup and owns no memory. Where a key
// is repeated, the first row counts.
constexpr ChineseTexts kTexts[] = {
    {"BFG", "高爆弹", "重型武器之中伤害最大！每次发射都需要装弹"},
    {"Power Shield", "防护盾", "减少伤害"},
    {"Pickup robot", "废品机器人", "具有更多越野功能的汽车机器人！"},
    {"Rockets", "火箭弹", "子弹类型：火箭弹"},
    {"250000", "250000", "金币！"},
    {"100000", "100000", "金币！"},
    {"8000", "8000", "金币！"},
    {"1LevelVIP", "VIP1", "成为初级会员"},
    {"2LevelVIP", "VIP2", "成为中级会员"},
    {"3LevelVIP", "VIP3", "成为高级会员"},
    {"4LevelVIP", "VIP4", "成为特级会员"},
    {"5LevelVIP", "VIP5", "成为顶级会员"},
    {"Nigh Voltage Battery", "电压蓄电池", "子弹类型：电压蓄电池"},
    {"Transformers Pistol", "变形金刚手枪", "能量手枪"},
    {"Weapon slot", "武器插槽", "此物品可用于解锁武器的通用插槽"},
    {"Battery", "电池", "子弹类型：电池"},
    {"Plane robot", "平面机器人", "更容易操作的飞行机器人"},
    {"Tank robot", "坦克机器人", "火力强大 无尽弹药！但是速度很慢..."},
    {"Railgun", "轨道炮", "无敌的轨道炮！"},
    {"Medicine", "医疗箱", "恢复自身血量"},
    {"Musclecar robot", "肌肉机器人", "快速敏捷的机器人 速度和力量的终极结合！"},
    {"Helicopter robot", "直升机机器人", "唯一能在空中静止的机器人，绝对的制空权！"},
    {"Firetruck robot", "消防车机器人", "红色和巨大的机器人，坚定的捍卫者！"},
    {"762 mm", "762子弹", "子弹类型：762子弹"},
    {"Ball robot", "球形机器人", "变身球形冲撞敌人！"},
    {"Jet robot", "喷气式机器人", "拥有最快的飞行速度，广域轰炸！"},
    {"Minigun", "加特林", "压倒性攻击！"},
    {"RPG", "火箭筒", "大爆炸！每次发射都需要装弹"},
    {"Motorcycle robot", "摩托车机器人", "将最小与最快融合自一身！"},
    {"BFGShoot", "高爆子弹", "子弹类型：高爆子弹"},
};

const ChineseTexts* Find(const std::string& key) {
    const ChineseTexts* found = std::ranges::find(kTexts, key, &ChineseTexts::key);
    return found == std::end(kTexts) ? nullptr : found;
}

// The member pointer picks the column: "RPG" with the name column gives "火箭筒", and with the
// description column the sentence beside it. A key that is not in the table comes back unchanged,
// in either column.
std::string Translate(const std::string& key, std::string_view ChineseTexts::*text) {
    const ChineseTexts* found = Find(key);
    return found ? std::string(found->*text) : key;
}

std::string Chinese(const Items::ShopVariables& offer, std::string_view ChineseTexts::*builtIn,
                    const std::string& chinese, const std::string& english) {
    // A row in the table hides the offer's own Chinese text, so changing that text for an item
    // such as "Railgun" shows no effect.
    if (const ChineseTexts* found = Find(offer.Name)) return std::string(found->*builtIn);
    // The name and the description fall back separately, so an item can show a Chinese name above
    // an English description.
    return chinese.empty() ? english : chinese;
}

// Asked anew for each text, so a changed language shows the next time a panel is filled.
bool InChinese() { return StoredLanguage() == LocalizationManager::chinese; }

}  // namespace

std::string ShopInfoPanel::setItemName(const std::string& name) { return Translate(name, &ChineseTexts::name); }

std::string ShopInfoPanel::setDescription(const std::string& name) {
    return Translate(name, &ChineseTexts::description);
}

std::string ShopInfoPanel::NameOf(const Items::ShopVariables& offer) {
    return InChinese() ? ChineseNameOf(offer) : offer.Name;
}

std::string ShopInfoPanel::DescriptionOf(const Items::ShopVariables& offer) {
    return InChinese() ? ChineseDescriptionOf(offer) : offer.Description;
}

std::string ShopInfoPanel::ChineseNameOf(const Items::ShopVariables& offer) {
    return Chinese(offer, &ChineseTexts::name, offer.ChineseName, offer.Name);
}

std::string ShopInfoPanel::ChineseDescriptionOf(const Items::ShopVariables& offer) {
    return Chinese(offer, &ChineseTexts::description, offer.ChineseDescription, offer.Description);
}

}  // namespace Game::Shop
