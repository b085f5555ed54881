#pragma once

#include <map>
#include <vector>

#include "platform/crashes/CrashReporter.h"
#include "platform/engine/ReplyQueue.h"
#include "platform/portals/Y8Portal.h"
#include "platform/webshop/XsollaLogin.h"

// Stand-ins for the outside services that have no screen of their own. Nothing leaves the process.
namespace quellmor {

/// Gives anyone a random token.
class SandboxXsollaLogin final : public XsollaLogin {
public:
    explicit SandboxXsollaLogin(ReplyQueue replies) : _replies(std::move(replies)) {}

    bool refuses = false;

    void SignIn(const std::string& username, const std::string& password,
                std::function<void(const TokenResponse&)> onToken,
                std::function<void(const XsollaError&)> onError) override;

private:
    ReplyQueue _replies;
};

/// Writes its reports to the log.
class SandboxCrashReporter final : public CrashReporter {
public:
    void ReportInformation(const std::string& message) override;
    void ReportUserFeedback(const std::string& message, const UserFeedback& feedback) override;

    /// Every feedback so far, for a test to read.
    std::vector<UserFeedback> feedback;
};

/// A portal with one visitor, who has to register before they can log in.
class SandboxY8Portal final : public Y8Portal {
public:
    explicit SandboxY8Portal(ReplyQueue replies) : _replies(std::move(replies)) {}

    bool ready = true;

    bool IsReady() const override { return ready; }
    void Enter(Entry entry, std::function<void(bool, const Y8Authorisation&)> onDone) override;
    void GetData(const std::string& key, std::function<void(const std::string&)> onValue) override;
    void SetData(const std::string& key, const std::string& value) override { _data[key] = value; }
    void ClearData(const std::string& key) override { _data.erase(key); }

private:
    ReplyQueue _replies;
    std::map<std::string, std::string> _data;
    bool _registered = false;
};

}  // namespace quellmor
