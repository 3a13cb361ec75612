// The desktop's opener, as a test plays it: a program of that name first on the search path, which notes what it was
// asked to open and ends with the given exit code (3 is the opener's own for "no program found").
#pragma once

#include "support/Waiting.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace Nirax::Test {

class FakeOpener {
public:
    explicit FakeOpener(int exitCode = 0) : m_path(qgetenv("PATH")) {
        QFile opener(m_folder.filePath("xdg-open"));
        EXPECT_TRUE(opener.open(QIODevice::WriteOnly));
        opener.write(
            QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\necho 'no method available' >&2\nexit %2\n")
                .arg(m_folder.filePath("opened"))
                .arg(exitCode)
                .toUtf8());
        opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PATH", QFile::encodeName(m_folder.path()) + ":" + m_path);
    }
    ~FakeOpener() { qputenv("PATH", m_path); }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    /// Waits until no opener that `window` started runs any more.
    static bool ended(const QWidget& window) {
        return eventually([&] { return window.findChildren<QProcess*>().isEmpty(); });
    }

    /// What it was asked to open, in order.
    QStringList opened() const {
        QFile file(m_folder.filePath("opened"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_path;
};

} // namespace Nirax::Test
