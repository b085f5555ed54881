#pragma once

#include <functional>
#include <string>

#include "platform/base/Reflect.h"

namespace quellmor {

struct Y8Authorisation {
    std::string pid;
    std::string nickname;
    QUELLMOR_FIELDS(pid, nickname)
};

/// The accounts of the Y8 web portal and the data that it keeps for each player. Answers come on the main
/// thread, never from inside the call.
class Y8Portal {
public:
    enum class Entry { AutomaticLogin, Login, Registration };

    virtual ~Y8Portal() = default;

    virtual bool IsReady() const = 0;
    virtual void Enter(Entry entry, std::function<void(bool success, const Y8Authorisation&)> onDone) = 0;

    /// An entry that is not there reads as empty.
    virtual void GetData(const std::string& key, std::function<void(const std::string&)> onValue) = 0;
    virtual void SetData(const std::string& key, const std::string& value) = 0;
    virtual void ClearData(const std::string& key) = 0;
};

}  // namespace quellmor
