#pragma once

#include "accounts/records.h"

namespace corvane::service {

/// Passwords, their recovery, two-factor enrolment and the notice password.
void addCredentialCommands(Commands& commands);

/// A two-factor or PIN field that was not sent.
inline constexpr int noCode = -1;

enum class PinPurpose { SignUp, Recovery };

/// Mails `recipient` a PIN for the address `email`, and returns the id that must come with it.
std::string mailPin(Call& call, PinPurpose purpose, const std::string& email, const std::string& recipient);

/// Refuses an unknown or expired id, the id of another address, and a wrong PIN.
void checkPin(Call& call, PinPurpose purpose, std::string_view id, std::string_view email, int pin);

/// Ends all PINs of an address.
void dropPins(Call& call, std::string_view email);

/// Refuses any but the time-based code (RFC 6238) of this period or one next to it.
void checkTwoFactorCode(Call& call, const User& user, int code);

} // namespace corvane::service
