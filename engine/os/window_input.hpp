#pragma once

union SDL_Event;
struct SDL_Window;

namespace engine {

/// Passes an event of the window on to `InputFeed`, if it concerns the keyboard, the mouse or a finger.
void FeedInput(const SDL_Event& event, SDL_Window& window);

}  // namespace engine
