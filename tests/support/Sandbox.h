// The surroundings of a test or benchmark program: a home and a temporary folder of its own, and the sample files.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace Nirax::Test {

/// Points HOME, TMPDIR and the XDG folders into a fresh folder, which goes with this object. Made first in main().
class Sandbox {
public:
    Sandbox();

private:
    QTemporaryDir m_root;
};

/// A path inside the sandbox's temporary folder.
QString scratchPath(const QString& name);

/// A path inside the checkout.
QString sourcePath(const QString& relative);

/// A path inside the folder of sample files, which VIRN_SAMPLES names.
QString samplePath(const QString& relative);
bool haveSamples();

} // namespace Nirax::Test

#define SKIP_WITHOUT_SAMPLES()                                                                                         \
    if (!Nirax::Test::haveSamples())                                                                                   \
    GTEST_SKIP() << "The sample files are absent; VIRN_SAMPLES names their folder."
