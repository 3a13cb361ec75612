// The configuration of one web service. Its hosts, keys, secrets, callback addresses, scopes and product addresses
// are settings under "Publish/<service>/", empty until they are set; a client that lacks one says which and sends
// nothing. Any thread.
#pragma once

#include <QStringList>

namespace Nirax::Publish {

class CredentialStore;

class ServiceSettings {
public:
    explicit ServiceSettings(QString service);

    QString service() const { return name; }
    /// The setting's key, as the user sets it.
    QString key(const QString& value) const;
    /// The setting's text; empty when it is not set.
    QString value(const QString& value) const;

    /// True when all the named values are set; otherwise the message names the missing ones.
    bool require(const QStringList& values, QString& message) const;

    /// Moves a value that an older version kept scrambled in this service's settings into the credential store,
    /// and removes it from the settings. True when one was moved.
    bool migrateScrambled(const QString& value, CredentialStore& store, const QString& secretKey) const;

private:
    QString name;
};

} // namespace Nirax::Publish
