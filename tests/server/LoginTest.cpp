/*
 * Drives sign-in, linking, password recovery and session expiry through the game's client, against
 * a server inside the test process. The fixture starts the server before ann is made, so her
 * client can take its url. Time moves when a test moves clock, and Advance counts in seconds. Do
 * and ErrorOf wait for their answer, while calls made through client.Call stay in flight until a
 * later Wait on that player.
 */
#include "platform/accounts/SandboxGoogle.h"
#include "server/ServerFixture.h"

namespace quellmor {
namespace {

using testing::HasSubstr;
using EmailLogin = LoginWithEmailAddressRequest;
using Registration = RegisterPlayFabUserRequest;

constexpr const char* Email = "ann@example.org";
constexpr const char* Password = "correct horse";

struct LoginTest : ServerFixture {
    int ResetPassword(const std::string& token, const std::string& password) const {
        const Json body = Json::Object{{"Token", token}, {"Password", password}};
        return Fetch({.url = "/Client/ResetPassword", .body = body.Text()}).status;
    }

    // Cuts the token out of the mail, which is the 32 characters after the link's '#'. The mail
    // file is named after the player's id, so the player must be signed in.
    std::string RecoveryToken(TestPlayer& player) const {
        player.Do(SendAccountRecoveryEmailRequest{Email});
        const std::string mail = ReadFile(folder.Path() / "outbox" / (player.Id() + "-recovery.eml"));
        EXPECT_THAT(mail, testing::StartsWith("To: ann@example.org\n"));
        const std::string link = url + "/recover#";
        return mail.substr(mail.find(link) + link.size(), 32);
    }

    int StatusWith(const std::string& ticket) const {
        return Fetch({.url = "/Client/GetUserData", .headers = {{"X-Authorization", ticket}}}).status;
    }

    // Not signed in yet. The reference stays valid while tests add devices, because a deque does
    // not move its elements when it grows at the end.
    TestPlayer& ann = NewDevice();
};

TEST_F(LoginTest, AGuestWhoLinksAnEmailFindsTheAccountFromAnotherDevice) {
    EXPECT_EQ(ann.ErrorOf(LoginWithCustomIdRequest{.CustomId = "phone"}), Code::AccountNotFound);
    const LoginResult first = ann.SignInAsGuest("phone");
    EXPECT_TRUE(first.NewlyCreated);
    EXPECT_EQ(first.InfoResultPayload.AccountInfo.value().PrivateInfo.Email, "");
    EXPECT_EQ(Guest("phone").Id(), ann.Id());

    ann.Do(UpdateUserTitleDisplayNameRequest{"Аня Смелая"});
    ann.Do(AddUsernamePasswordRequest{Email, Password, "Аня Смелая"});
    ann.Save("progress");
    EXPECT_EQ(ann.ErrorOf(AddUsernamePasswordRequest{"b@example.org", Password}), Code::AccountAlreadyLinked);
    EXPECT_EQ(Guest("other").ErrorOf(AddUsernamePasswordRequest{Email, Password}), Code::EmailAddressNotAvailable);
    EXPECT_EQ(NewDevice().ErrorOf(AddUsernamePasswordRequest{"c@example.org", Password}), Code::NotAuthenticated);

    TestPlayer& laptop = NewDevice();
    // The address matches whatever its letter case, and the account still reports the spelling it
    // was linked with.
    const LoginResult again = laptop.Do(EmailLogin{"ANN@example.org", Password});
    EXPECT_EQ(again.PlayFabId, first.PlayFabId);
    EXPECT_EQ(again.InfoResultPayload.PlayerProfile.value().DisplayName, "Аня Смелая");
    EXPECT_EQ(again.InfoResultPayload.AccountInfo.value().PrivateInfo.Email, Email);
    EXPECT_EQ(laptop.Saved(), "progress");
}

TEST_F(LoginTest, RegistrationAndEmailLoginNameWhatIsWrong) {
    EXPECT_EQ(ann.ErrorOf(EmailLogin{Email, Password}), Code::AccountNotFound);
    EXPECT_EQ(ann.ErrorOf(Registration{Email, "short"}), Code::InvalidParams);
    // In turn: nothing, no @, nothing before it, no dot in the domain, two @, a line break that
    // would begin another mail header, and a comma that would separate two recipients.
    for (const char* bad :
         {"", "ann", "@example.org", "ann@example", "a@b@c.org", "a@b.org\nBcc: x", "a,b@c.org"}) {
        EXPECT_EQ(ann.ErrorOf(EmailLogin{bad, Password}), Code::InvalidEmailAddress) << bad;
        EXPECT_EQ(ann.ErrorOf(Registration{bad, Password}), Code::InvalidEmailAddress) << bad;
    }
    EXPECT_EQ(ann.Id(), "");

    ann.Do(Registration{Email, Password});
    ann.Do(AddOrUpdateContactEmailRequest{Email});
    EXPECT_THAT(ReadFile(folder.Path() / "outbox" / (ann.Id() + "-contact.eml")), HasSubstr(Email));
    EXPECT_EQ(ann.ErrorOf(Registration{"Ann@Example.org", Password}), Code::EmailAddressNotAvailable);
    EXPECT_EQ(ann.ErrorOf(EmailLogin{Email, "wrong horse"}), Code::InvalidEmailOrPassword);
    EXPECT_EQ(ann.notices, 0);
}

TEST_F(LoginTest, NoCredentialIsStoredOrLoggedInTheClear) {
    options.passwordCost = PasswordCost::Standard;
    Restart();
    const std::string ticket = ann.SignInAsGuest("device-of-ann").SessionTicket;
    const std::string google = SandboxGoogle::NewSecret();
    ann.Do(LinkGoogleAccountRequest{SandboxGoogle::AuthCode(google)});
    ann.Do(AddUsernamePasswordRequest{Email, Password});
    const HttpResponse malformed =
        Fetch({.url = "/Client/LoginWithEmailAddress", .body = R"({"Password":"correct horse)"});

    std::string seen = Stored() + malformed.body;
    for (const auto level : {Log::Level::Info, Log::Level::Warning})
        for (const std::string& line : log.Take(level)) seen += line;
    // Finding the hash shows that the search covers the place where the password is kept;
    // otherwise the absences below would prove little.
    EXPECT_NE(seen.find("$argon2id$v=19$m=65536"), std::string::npos);
    for (const std::string& secret : {ticket, google, std::string(Password), std::string("device-of-ann")})
        EXPECT_EQ(seen.find(secret), std::string::npos) << secret;
}

TEST_F(LoginTest, WrongPasswordsEarnAGrowingPauseEvenWhenSentSideBySide) {
    ann.Do(Registration{Email, Password});
    std::map<Code, int> errors;
    // Twelve devices guess before any answer is awaited. Five guesses are checked and seven
    // refused, 5 + 7 = 12, so changing the device does not get round the limit.
    for (int guess = 0; guess < 12; ++guess) {
        NewDevice().client.Call(
            EmailLogin{Email, "guess"}, [](const auto&) {},
            [&](const PlayFabError& error) { ++errors[error.code]; });
    }
    for (const TestPlayer& player : players) player.Wait();
    EXPECT_EQ(errors[Code::InvalidEmailOrPassword], 5);
    EXPECT_EQ(errors[Code::FailedLoginAttemptRateLimitExceeded], 7);

    // Five seconds buy one more checked guess. Another five are then not enough, so the pause has
    // grown, and even the right password is refused while it lasts.
    clock.Advance(5);
    EXPECT_EQ(ann.ErrorOf(EmailLogin{Email, "guess"}), Code::InvalidEmailOrPassword);
    clock.Advance(5);
    EXPECT_EQ(ann.ErrorOf(EmailLogin{Email, Password}), Code::FailedLoginAttemptRateLimitExceeded);

    // With the clock set back to before the failures, the pause must not shut the owner out: the
    // right password works at once.
    clock.Set(clock.Now() - 86'400'000);
    ann.Do(EmailLogin{Email, Password});
    EXPECT_EQ(ann.ErrorOf(EmailLogin{Email, "guess"}), Code::InvalidEmailOrPassword);
}

TEST_F(LoginTest, ARecoveryLinkWorksOnceWithinTheHourAndEndsOldSessions) {
    EXPECT_EQ(ann.ErrorOf(SendAccountRecoveryEmailRequest{Email}), Code::AccountNotFound);
    ann.Do(Registration{Email, Password});
    const std::string stale = RecoveryToken(ann);
    clock.Advance(3600);
    EXPECT_EQ(ResetPassword(stale, "new password"), 403);

    const std::string token = RecoveryToken(ann);
    EXPECT_EQ(ResetPassword("", "new password"), 403);
    EXPECT_EQ(ResetPassword(token, "new password"), 200);
    EXPECT_EQ(ResetPassword(token, "newer password"), 403);

    // The game that was left running must not lock its owner out by trying the old password.
    for (int call = 0; call < 6; ++call) EXPECT_EQ(ann.ErrorOf(GetUserDataRequest{}), Code::NotAuthenticated);
    // Six failed calls are one more than the five wrong passwords the limit lets through, so the
    // login below would be refused had they counted as guesses.
    EXPECT_EQ(ann.notices, 6);
    NewDevice().Do(EmailLogin{Email, "new password"});
}

TEST_F(LoginTest, AGoogleAccountBelongsToOnePlayerAndItsIdIsNoKey) {
    using namespace SandboxGoogle;
    const std::string secret = NewSecret();
    ann.SignInAsGuest("phone");
    ann.Do(LinkGoogleAccountRequest{AuthCode(secret)});
    ann.Do(LinkGoogleAccountRequest{AuthCode(secret)});
    EXPECT_EQ(ann.ErrorOf(LinkGoogleAccountRequest{AuthCode(NewSecret())}), Code::AccountAlreadyLinked);

    TestPlayer& other = NewDevice();
    EXPECT_TRUE(other.Do(LoginWithGoogleAccountRequest{AuthCode(NewSecret()), true}).NewlyCreated);
    EXPECT_EQ(other.ErrorOf(LinkGoogleAccountRequest{AuthCode(secret)}), Code::LinkedAccountAlreadyClaimed);
    // Nothing, the bare secret, the user id and a code made from that id. The flag asks for a new
    // account where none exists, and even so these must not yield one.
    for (const std::string& bad : {std::string(), secret, UserId(secret), AuthCode(UserId(secret))})
        EXPECT_EQ(other.ErrorOf(LoginWithGoogleAccountRequest{bad, true}), Code::InvalidGoogleToken) << bad;
    EXPECT_EQ(other.Do(LoginWithGoogleAccountRequest{AuthCode(secret), true}).PlayFabId, ann.Id());
}

TEST_F(LoginTest, ATicketLivesWhileItIsUsedAndExpiresWhenItIsNot) {
    const std::string ticket = ann.SignInAsGuest("phone").SessionTicket;
    Restart();
    // Three steps of 0.9 make 2.7 days, well past the one idle Day that ends the ticket below, so
    // each use must extend it. The Restart shows that tickets outlive the server that issued them.
    for (int step = 0; step < 3; ++step) {
        clock.Advance(0.9 * Day);
        EXPECT_EQ(StatusWith(ticket), 200);
    }
    EXPECT_EQ(StatusWith(ann.Id()), 401);
    clock.Advance(Day);
    EXPECT_EQ(StatusWith(ticket), 401);
}

TEST_F(LoginTest, SavesGoOnInOrderAfterTheTicketHasExpired) {
    ann.Do(Registration{Email, Password});
    Guest("phone");
    NewDevice().Do(LoginWithGoogleAccountRequest{SandboxGoogle::AuthCode(SandboxGoogle::NewSecret()), true});
    // Longer than an unused ticket lives, so the client has to renew each login by itself, for a
    // player who came by email, by device and by Google.
    clock.Advance(3 * Day);

    for (TestPlayer& player : players) {
        std::vector<std::uint32_t> versions;
        // All three saves are under way before an answer is awaited. Saved waits for them too,
        // which must happen before versions goes out of scope, as the callbacks write to it.
        for (const char* state : {"first", "second", "third"}) {
            player.client.Call(
                UpdateUserDataRequest{{{"GameState", state}}},
                [&](const auto& result) { versions.push_back(result.DataVersion); }, [](const auto&) {});
        }
        EXPECT_EQ(player.Saved(), "third");
        EXPECT_THAT(versions, testing::ElementsAre(1, 2, 3));
        EXPECT_EQ(player.notices, 0);
    }
}

TEST_F(LoginTest, RenewalNeverLandsInANewAccountOfTheSameDevice) {
    ann.SignInAsGuest("phone");
    Operate("/Server/DeletePlayer", {{"PlayFabId", ann.Id()}});
    TestPlayer& successor = Guest("phone");
    // Signing in again as phone would now reach the successor's account, so the client has to fail
    // instead of saving old progress there.
    EXPECT_EQ(ann.ErrorOf(UpdateUserDataRequest{{{"GameState", "old"}}}), Code::NotAuthenticated);
    EXPECT_EQ(successor.Saved(), "");
}

TEST_F(LoginTest, SigningOutLetsEarlierCallsFinishAndUndoesALoginOnItsWay) {
    const auto ignore = [](const auto&) {};
    ann.SignInAsGuest("phone");
    // None of these calls is awaited before the credentials are forgotten. The next ErrorOf waits
    // for them all: a late answer to the login must not bring the id back, yet the save must have
    // reached the server.
    ann.client.Call(LoginWithCustomIdRequest{"phone"}, ignore, ignore);
    ann.client.Call(UpdateUserDataRequest{{{"GameState", "last"}}}, ignore, ignore);
    ann.client.ForgetAllCredentials();

    EXPECT_EQ(ann.ErrorOf(GetUserDataRequest{}), Code::NotAuthenticated);
    EXPECT_EQ(ann.Id(), "");
    EXPECT_EQ(Guest("phone").Saved(), "last");
}

}  // namespace
}  // namespace quellmor
