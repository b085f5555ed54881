#pragma once

#include <optional>

#include "battle/death/AdsController.h"

namespace quellmor {

/// Holds the advertisement that was asked for until the test ends it.
class FakeAds final : public AdsController {
public:
    std::optional<LoadAdRequest> running;
    int requests = 0;

    bool LoadAd(LoadAdRequest request) override {
        if (running) return false;
        ++requests;
        running = std::move(request);
        return true;
    }

    void Finish(bool watched) {
        LoadAdRequest request = std::move(*running);
        running.reset();
        if (watched && request.onComplete) request.onComplete();
        if (request.onFinished) request.onFinished();
    }
};

}  // namespace quellmor
