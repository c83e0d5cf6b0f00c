#pragma once

#include "shell/manager.h"

/// Creates a client's account beside the user's session, pays for it with a coupon of the user's, and makes
/// the user a member of it. The object keeps itself alive until the last step has ended or one has failed.
class ClientSignUp : public std::enable_shared_from_this<ClientSignUp> {
public:
    struct Client {
        std::string registrationId;
        std::string firstName;
        std::string lastName;
        std::string email;
        std::string password;
        int pin = 0;
        int plan = 0;
    };

    /// `owner` shows a failure and clears its busy flag. `signUpSdk` is an SDK object to sign in and out at
    /// will, which the owner keeps. `done` runs only on success.
    ClientSignUp(Manager& owner, corvane::Corvane& signUpSdk, Client client, Completion done);

    void start();

private:
    using Step = void (ClientSignUp::*)(const Action&);

    [[nodiscard]] corvane::ActionListener* then(Step step);

    void leaveEarlierSession(const Action& coupon);
    void createAccount(const Action& logout);
    void payWithCoupon(const Action&);
    void inviteUser(const Action&);
    void leaveClientSession(const Action& invitation);
    void openUserSession(const Action&);
    void signInAsUser(const Action& newSession);
    void checkInvitation(const Action&);
    void join(const Action& check);
    void leaveUserSession(const Action&);

    Manager& owner;
    corvane::Corvane& signUpSdk;
    const Client client;
    const Completion done;
    const std::string userEmail;
    std::string couponCode;
    std::string joinLink;
};
