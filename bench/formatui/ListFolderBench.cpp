// Listing a folder of 10,000 files in the file dialog's model until a view has painted its first rows, and until
// the whole listing is merged and sorted, against reading the same folder with QDir in one call.
#include "formatui/dialog/FileSystemModel.h"
#include "support/Pair.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeView>

#include <memory>

namespace Nirax::Document::FileFormat {
namespace {

constexpr int fileCount = 10000;

const QString& folder() {
    static QTemporaryDir dir;
    static const bool filled = [] {
        for (int i = 0; i < fileCount; ++i) {
            QFile file(dir.path() + QStringLiteral("/photo_%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
            if (!file.open(QIODevice::WriteOnly))
                return false;
        }
        return true;
    }();
    static const QString path = filled ? dir.path() : QString();
    return path;
}

template <bool complete>
void listInModel(benchmark::State& state) {
    const QString& path = folder();
    if (path.isEmpty()) {
        state.SkipWithError("cannot fill the folder");
        return;
    }
    for (auto _ : state) {
        auto model = std::make_unique<NiraxFileSystemModel>();
        auto view = std::make_unique<QTreeView>();
        view->resize(800, 600);
        view->setModel(model.get());
        const QModelIndex root = model->setRootPath(path);
        view->setRootIndex(root);
        view->show();
        const int wanted = complete ? fileCount : 1;
        while (model->rowCount(root) < wanted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        view->grab();
        benchmark::DoNotOptimize(model->rowCount(root));
        state.PauseTiming();
        view.reset();
        model.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void listWithQDir(benchmark::State& state) {
    const QString& path = folder();
    for (auto _ : state) {
        const QFileInfoList list =
            QDir(path).entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        benchmark::DoNotOptimize(list.size());
    }
}

BENCHMARK_PAIR("list_folder", listInModel<false>, listWithQDir);
BENCHMARK_PAIR("list_folder_complete", listInModel<true>, listWithQDir);

} // namespace
} // namespace Nirax::Document::FileFormat
