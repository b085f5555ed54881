#pragma once

#include <memory>

namespace quellmor {

class Mixer;

/// Plays a mixer for as long as it lives. With no sound device it says so once and lets the mix run unheard.
class Speaker {
public:
    explicit Speaker(Mixer& mixer);
    ~Speaker();

private:
    class Device;
    std::unique_ptr<Device> _device;
};

}  // namespace quellmor
