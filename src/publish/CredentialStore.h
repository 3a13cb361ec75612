// Where the web-service clients keep their tokens and sign-in cookies: the system's credential store, or, where no
// such service runs, a file in the user's data folder that only its owner may read or write. Once a system store
// answers, the secrets that the file still holds move into it and leave the file. Nothing is kept scrambled or in
// the settings. GUI thread: each call waits for the store's answer.
#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace Nirax::Publish {

class CredentialStore {
public:
    enum class Backend { System, File };
    enum class Operation { Read, Write, Delete };
    enum class Outcome { Done, Missing, NoSystemStore, Failed };

    /// The system's credential store, reached by the items' service name and key. The platform's own answers on the
    /// session bus; another may stand in for it.
    class Keychain {
    public:
        virtual ~Keychain() = default;
        /// Reads into, or writes from, secret; a failure sets error.
        virtual Outcome run(Operation operation, const QString& service, const QString& key, QString& secret,
                            QString& error) = 0;
    };
    /// The platform's store, or null where none answers on the session bus.
    static std::shared_ptr<Keychain> systemKeychain();

    /// Secrets are kept under the service name; with Backend::System the file is used where no system store answers
    /// on the session bus (or keychain is the one to use), or once the store says it has no backend.
    explicit CredentialStore(QString service, Backend preferred = Backend::System, QString filePath = {},
                             std::shared_ptr<Keychain> keychain = {});

    bool write(const QString& key, const QString& secret, QString* error = nullptr);
    /// The secret, or nothing when none is stored or the store failed (then error says why).
    std::optional<QString> read(const QString& key, QString* error = nullptr);
    /// Removes the secret from the system store and from the file. Succeeds too when nothing was stored.
    bool remove(const QString& key, QString* error = nullptr);

    Backend backend() const { return used; }
    QString filePath() const { return path; }

    /// The fallback file in the user's data folder.
    static QString defaultFilePath();

private:
    /// Asks the system store; false, with the file to be used from now on, when there is none.
    bool system(Operation operation, const QString& key, QString& secret, Outcome& outcome, QString& error);
    /// Moves every secret of the file, of every service, into the system store, before the store is first asked.
    void moveFileIntoKeychain();
    void useFile();
    bool writeFile(const QString& key, const QString* secret, QString* error);
    std::optional<QString> readFile(const QString& key, QString* error);

    QString service, path;
    std::shared_ptr<Keychain> keychain;
    Backend used;
    bool moved = false;
};

} // namespace Nirax::Publish
