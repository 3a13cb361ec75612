// The open picture and the long jobs on it, of which one runs at a time and none beside a preview. It has no widget
// and asks no questions. The window owns it; GUI thread.
#pragma once

#include "effect/VirnFilterThread.h"
#include "mainwindow/picture/FileThreads.h"
#include "mainwindow/picture/Preview.h"
#include "picture/Outcome.h"

namespace Nirax {

class Workbench : public QObject {
    Q_OBJECT

public:
    enum class Activity { Idle, Loading, Rendering, Saving };

    /// What follows a job that has succeeded. It may start the next one.
    using Sequel = std::function<void()>;

    Workbench();

    OpenPicture& picture() { return m_picture; }
    const OpenPicture& picture() const { return m_picture; }
    Preview& preview() { return m_preview; }

    /// Only while idle.
    const Document::FileFormat::FileFormatManager& formats() const { return m_formats; }

    Activity activity() const { return m_job.activity; }
    bool isIdle() const { return activity() == Activity::Idle; }

    /// Of the job that runs; null while idle.
    DataStorage::ProgressData* progress() const { return m_job.progress; }

    // Each starts a job and returns at once. Unless idle, it does nothing.
    void load(const QString& path, double megaPixelLimit, Sequel sequel = {});
    void render(const VirnOption& option, Sequel sequel = {});

    /// Saves the result pyramid as it is now: a change while the job runs, such as the end of a brush stroke in hand,
    /// leaves the result unsaved. The options were made for a fileImageOutline().
    void save(Document::FileFormat::SaveOptionsPtr options, Sequel sequel = {});

    /// When the file is of a type that is refused by its name, says why as a failed load does and returns true, with
    /// nothing started. Only while idle.
    bool refusesByName(const QString& path);

    /// Asks the job to stop. It then ends without a failure, and without its sequel.
    void cancel();

    /// The same, but idle on return.
    void cancelAndWait();

signals:
    /// A job is about to start, or has ended and its outcome is in the picture.
    void activityChanged();
    void failed(const QString& title, const QString& text);

private:
    using Outcome = Nirax::Outcome;

    struct Job {
        Activity activity = Activity::Idle;
        QThread* thread = nullptr;
        DataStorage::ProgressData* progress = nullptr;
        std::function<Outcome()> conclude;
        Sequel sequel;
    };

    void start(Job job);
    void threadFinished();
    void finish();
    Outcome concludeLoad(const QString& path);
    Failure loadFailure(const QString& path, const QString& reason) const;
    Outcome concludeRender(const VirnOption& option);
    Outcome concludeSave(const QString& path, quint64 changes);

    // The threads come last, and so stop before what they work on goes.
    OpenPicture m_picture;
    Document::FileFormat::FileFormatManager m_formats;
    Job m_job;
    Preview m_preview{m_picture.data()};
    VirnFilterThread m_filter{&m_picture.data()};
    FileLoadThread m_loader{m_formats};
    FileSaveThread m_saver{m_formats};
};

} // namespace Nirax
