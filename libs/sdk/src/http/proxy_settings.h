#pragma once

#include <string>

namespace corvane {

/// The proxy that the user chose. "No proxy" is the absence of this record.
class ProxySettings {
public:
    const std::string& getUrl() const { return url; }
    const std::string& getUser() const { return user; }
    const std::string& getPassword() const { return password; }

    /// True after `setCredentials`, even with empty texts.
    bool hasCredentials() const { return credentials; }

    void setUrl(std::string newUrl) { url = std::move(newUrl); }

    void setCredentials(std::string newUser, std::string newPassword) {
        user = std::move(newUser);
        password = std::move(newPassword);
        credentials = true;
    }

    void clearCredentials() {
        user.clear();
        password.clear();
        credentials = false;
    }

private:
    std::string url;
    bool credentials = false;
    std::string user;
    std::string password;
};

} // namespace corvane
