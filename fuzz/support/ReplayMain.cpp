// Runs a target without libFuzzer: on the files that are named, or else on its seeds, whole and cut short.
#include "support/Files.h"
#include "support/Surroundings.h"
#include "support/Target.h"

using namespace Nirax::Fuzz;

int main(int argc, char** argv) {
    const Surroundings surroundings(argc, argv);
    const QStringList paths = QCoreApplication::arguments().sliced(1);
    for (const QString& path : paths)
        std::printf("%s: %s\n", qPrintable(path), attack(readFile(path)) ? "accepted" : "refused");
    if (!paths.isEmpty())
        return EXIT_SUCCESS;

    const QByteArrayList inputs = seeds();
    insist(!inputs.isEmpty(), "there are seeds");
    for (const QByteArray& seed : inputs) {
        insist(attack(seed), "every seed is accepted");
        attack(seed.first(seed.size() / 2));
    }
    return EXIT_SUCCESS;
}
