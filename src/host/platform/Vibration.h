#pragma once
// The device's vibration motor. A machine without one (a desktop, a headless run) has nothing
// to shake; every request is still counted, so a run can tell that it asked.
namespace Orrin {

class Vibration {
public:
    /// A short buzz of every rumble device attached.
    static void Vibrate();
    /// Requests made in this host so far.
    static int requests();
};

}  // namespace Orrin
