// Where the web-service clients keep their tokens and sign-in cookies: the system's credential store, or, where no
// such service runs, a file in the user's data folder that only its owner may read or write. Nothing is kept
// scrambled or in the settings. GUI thread: each call waits for the store's answer.
#pragma once

#include <QString>

#include <optional>

namespace Nirax::Publish {

class CredentialStore {
public:
    enum class Backend { System, File };

    /// Secrets are kept under the service name; with Backend::System the file is used where no system store answers
    /// on the session bus, or once the store says it has no backend.
    explicit CredentialStore(QString service, Backend preferred = Backend::System, QString filePath = {});

    bool write(const QString& key, const QString& secret, QString* error = nullptr);
    /// The secret, or nothing when none is stored or the store failed (then error says why).
    std::optional<QString> read(const QString& key, QString* error = nullptr);
    /// Succeeds too when nothing was stored under the key.
    bool remove(const QString& key, QString* error = nullptr);

    Backend backend() const { return used; }
    QString filePath() const { return path; }

    /// The fallback file in the user's data folder.
    static QString defaultFilePath();

private:
    enum class Outcome { Done, Missing, NoSystemStore, Failed };
    Outcome system(int operation, const QString& key, QString& secret, QString& error);
    bool writeFile(const QString& key, const QString* secret, QString* error);
    std::optional<QString> readFile(const QString& key, QString* error);

    QString service, path;
    Backend used;
};

} // namespace Nirax::Publish
