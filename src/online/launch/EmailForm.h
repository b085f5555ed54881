#pragma once

#include "platform/engine/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/controls/TextInput.h"

namespace quellmor {

/// The account operation in progress, which keeps a second one from starting. Quest is the guest login.
enum class AuthStatus { None, InProgressEmail, Quest, Deleting, Recovering, Google };

struct EmailLogin {
    std::string email;
    std::string password;

    /// Keeps it on the device, for the login form to fill itself from; the password goes to the credential store.
    void Remember(const Services& device) const;
    static void Forget(const Services& device);
};

struct FieldSettings {
    Handle<TextInput> field;
    Handle<Image> background;
    std::string emptyLocalizedKey;

    /// A field that is empty turns red, until it is typed in, and its error is shown.
    bool Validate() const;
};

/// The two fields that signing in and linking an address share.
struct EmailForm {
    FieldSettings email{.emptyLocalizedKey = "Errors.EmailEmpty"};
    FieldSettings password{.emptyLocalizedKey = "Errors.PasswordEmpty"};

    /// Without the white space around the texts.
    EmailLogin Typed() const;

    /// The fields, one above the other and bound to this form. Enter in the second raises its onSubmit.
    ui::Node Fields();
};

}  // namespace quellmor
