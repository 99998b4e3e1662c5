#pragma once
// The connectivity check of the home and game screens: opens the connection-required popup when
// the device is offline. No probe is connected yet, so the device always counts as online.
class CheckInternet {
public:
    static void SimpleHandler() {}
};
