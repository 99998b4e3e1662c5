#pragma once
// The connectivity checks of the home and game screens: the connection-required popup when the
// device is offline. The probe runs off the main thread, so in a window an unreachable network
// never holds the frame (headless, the next frame waits for the answer); its answer opens the popup
// in a later frame, unless the screen has been left by then (the next screen runs its own check).
class CheckInternet {
public:
    // Offline by the platform's reachability, or by the probe: the popup.
    static void SimpleHandler();
    // Offline by the probe, and the framework settings require a connection: the popup.
    static void Handler();
};
