/*
 * Builds the two login fields, checks and trims what was typed, and keeps or removes a login on
 * the device. Fields() has to be built into the scene before Typed() or Validate() is called,
 * because both read through the handles that it binds.
 */
#include "online/launch/EmailForm.h"

#include "core/rules/OfflineGameService.h"
#include "core/text/Blank.h"
#include "online/Const.h"
#include "platform/device/CredentialStore.h"
#include "platform/device/Preferences.h"
#include "presentation/kit/Controls.h"

namespace quellmor {
namespace {

constexpr std::size_t LongestAddress = 254;

}  // namespace

void EmailLogin::Remember(const Services& device) const {
    device.preferences.SetString(Const::AuthTypeKey, Const::EmailPasswordAuthType);
    device.preferences.SetString(Const::EmailKey, email);
    device.credentials.Set(Const::PasswordKey, password);
}

// Removes the stored login type without looking at which kind it names.
void EmailLogin::Forget(const Services& device) {
    device.preferences.DeleteKey(Const::AuthTypeKey);
    device.preferences.DeleteKey(Const::EmailKey);
    device.credentials.Delete(Const::PasswordKey);
}

bool FieldSettings::Validate() const {
    const bool filled = !Utils::IsEmpty(field->Text());
    // Set in both cases, so a field that has been filled since the last check loses its error
    // picture.
    background->SetPicture(filled ? ui::FieldPicture : ui::FieldErrorPicture);
    const auto& rules = OfflineGameService::Instance(*field);
    if (!filled) rules.PublishError(rules.localization.GetLocalized(emptyLocalizedKey));
    return filled;
}

EmailLogin EmailForm::Typed() const {
    // The password is trimmed too: " a b " is used as "a b". Signing in and linking must treat it
    // alike, or a linked password would not match later.
    return {Utils::Trim(email.field->Text()), Utils::Trim(password.field->Text())};
}

ui::Node EmailForm::Fields() {
    return ui::Column(
               {.gap = Theme::Gap},
               ui::Field("email", Text::Key("Login.Email")).Into(email.field).Into(email.background),
               ui::Field("password", Text::Key("Login.Password")).Into(password.field).Into(password.background))
        .Do([this](Object&) {
            email.field->maxLength = LongestAddress;
            email.field->next = password.field;
            password.field->masked = true;
            // The list holds copies that end with the loop, so the handler captures its own copy.
            // By now the handles in it are bound.
            for (const FieldSettings& each : {email, password}) {
                each.field->onValueChanged.Add(*each.background,
                                               [each] { each.background->SetPicture(ui::FieldPicture); });
            }
        });
}

}  // namespace quellmor
