// Loads every picture of some folders, has a derived class make the final image, and saves it. It serves one batch.
// Its owner fills in the settings before the start, and reads the report after the end.
#pragma once

#include "datastorage/planes/PixelPlane.h"
#include "picture/Outcome.h"
#include "picture/Worker.h"
#include "picture/batch/BatchPlan.h"

#include <optional>

namespace Nirax {

struct BatchReport {
    struct Problem {
        QString path;
        QString reason;
    };

    int pictures = 0;
    int written = 0;
    QStringList writtenFiles; ///< The paths, in the order written.
    QList<Problem> skipped;
    QList<Problem> warnings;      ///< Files written from a picture that could be read only in part, and why.
    std::optional<Problem> fatal; ///< What ended the batch.
    bool cancelled = false;
};

class BatchThread : public Worker {
    Q_OBJECT

public:
    /// The progress record's bar advances by this much for each file.
    static constexpr int barPerFile = 100;

    explicit BatchThread(QObject* parent = nullptr) { setParent(parent); }

    const BatchReport& report() const { return m_report; }

    /// Turns the loaded image into the final one. False ends the batch, and unless a stop was requested, `error` says
    /// why; after skipImage() it only skips the file. An exception only skips the file too.
    virtual bool makeImage(DataStorage::PixelPlane& plane, DataStorage::ProgressData& progress, QString& error) = 0;

    BatchSettings settings;

signals:
    void fileStarted(int index, int count, const QString& path);

protected:
    /// Called by makeImage() on the batch thread before it returns false: this file cannot be made, for that reason,
    /// but the others may be.
    void skipImage(const QString& reason) { m_skipReason = reason; }

private:
    bool work() override;
    bool prepareFolders();
    /// A failure skips the file; one that ends the batch is the report's.
    Outcome process(const BatchItem& item, const Document::FileFormat::FileFormatManager& formats);
    void skip(const QString& path, const QString& reason);

    BatchReport m_report;
    std::optional<QString> m_skipReason;
};

} // namespace Nirax
