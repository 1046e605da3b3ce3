#pragma once
// Reads the window's events once a frame and hands them on: touches, mouse and keys to `Input`,
// focus, minimising and closing to `Application`. The mouse's left button is also a finger, so a
// desktop run plays like a phone; Escape is the back key. Positions are turned into screen
// pixels from the bottom left at the render size. Does nothing when no window is open.
namespace Orrin {

class EventPump {
public:
    static void Pump();
};

}  // namespace Orrin
