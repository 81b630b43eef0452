#pragma once

#include <QString>

#include <optional>

// Where the passwords that the user typed are remembered: the desktop keyring, and only
// there. Keyed by the database file's full path.
class Keyring {
public:
    virtual ~Keyring() = default;
    // Whether a keyring answers at all; without one nothing is remembered.
    virtual bool reachable() = 0;
    // The password remembered for the file; nullopt when none is, or no keyring answers.
    virtual std::optional<QString> password(const QString& databaseFile) = 0;
    // Remembers the password for the file; false when the keyring refused it.
    virtual bool remember(const QString& databaseFile, const QString& password) = 0;
    virtual void forget(const QString& databaseFile) = 0;
};

// The desktop's keyring through QtKeychain: the Secret Service (GNOME Keyring, KeePassXC)
// or KWallet. Each call waits for the keyring's answer in a local event loop.
class DesktopKeyring : public Keyring {
public:
    bool reachable() override;
    std::optional<QString> password(const QString& databaseFile) override;
    bool remember(const QString& databaseFile, const QString& password) override;
    void forget(const QString& databaseFile) override;

private:
    std::optional<bool> reachable_; // learnt from the first answer
};

// The keyring's key of a database file: its full, canonical path.
QString KeyringKey(const QString& databaseFile);
