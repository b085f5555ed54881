/*
 * Shows a test advertisement's card when the sandbox raises onShow, holds back the close button
 * until the countdown has run, and answers Finished on closing.
 */
#include "economy/ads/TestAdCard.h"

#include "platform/engine/Object.h"

namespace quellmor {

void TestAdCard::OnCreate() {
    _sandbox.onShow.Add(*this, &TestAdCard::Show);
}

void TestAdCard::Show() {
    canvas->SetEnabled(true);
    root->SetActive(true);
    closeButton->SetActive(false);
    countdown->SetActive(true);
    // An earlier countdown left running would write to the same view and show the button too soon.
    StopRoutine(_countdown);
    _countdown = StartRoutine(CountDown());
}

// Advertisements play in real time, whatever the game's speed.
Routine TestAdCard::CountDown() {
    for (int left = CountdownSeconds; left > 0; --left) {
        countdownView->SetArgs({left});
        co_await RealSeconds(1);
    }
    countdown->SetActive(false);
    closeButton->SetActive(true);
}

void TestAdCard::Close() {
    if (!root->Active()) return;
    root->SetActive(false);
    canvas->SetEnabled(false);
    _sandbox.Answer(AdShowResult::Finished);
}

}  // namespace quellmor
