// SdlInput: SDL's events turned into our InputEvents, and the controllers
// SDL reports opened and closed. The app's loop and the headless test fixture
// both pump through here, handing each event to the tree's input queue.
// Pads get device numbers of their own: one unplugged and plugged back in
// (same GUID) gets its old number, so bindings and players stay on it.
#pragma once

#include "engine/input/InputEvent.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace ff {

class SdlInput {
public:
    using Sink = std::function<void(InputEventRef)>;

    // Before SDL_Init: pads go by button position (South, East ...), not by
    // the letters printed on them, whoever made the pad.
    static void set_hints();

    SdlInput() = default;
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Drains SDL's queue into `sink`; false once the platform asked to quit.
    bool pump(const Sink& sink);
    // One event; false for SDL_QUIT.
    bool handle(const SDL_Event& e, const Sink& sink);

    // The device number of the open pad with SDL instance id `instance`, or -1.
    int device_of(int32_t instance) const;

private:
    struct Pad {
        std::string guid;
        _SDL_GameController* controller = nullptr;  // null while unplugged
        int32_t instance = -1;
    };

    void key(const SDL_Event& e, const Sink& sink);
    void mouse(const SDL_Event& e, const Sink& sink);
    void wheel(const SDL_Event& e, const Sink& sink);
    void touch(const SDL_Event& e, const Sink& sink);
    void pad_event(const SDL_Event& e, const Sink& sink);
    void pad_added(int joystick_index);
    void pad_removed(int32_t instance, const Sink& sink);
    int free_slot(const std::string& guid);
    int finger_index(int64_t finger, bool down);

    std::vector<InputEventRef> queued_;    // sunk by this pump, not yet parsed
    std::vector<Pad> pads_;                // index = device number
    std::map<int64_t, int> fingers_;       // SDL finger id -> our index
    Vector2 mouse_;                        // where the wheel turns
};

}  // namespace ff
