// The entry points of libFuzzer. "--seed-into=<folder>", which libFuzzer itself ignores, fills a corpus first.
#include "support/Files.h"
#include "support/Surroundings.h"
#include "support/Target.h"

#include <QDir>

#include <span>

using namespace Nirax::Fuzz;

namespace {

std::optional<Surroundings> surroundings;

void seedInto(const QDir& corpus) {
    corpus.mkpath(".");
    int number = 0;
    for (const QByteArray& bytes : seeds() + samples())
        writeFile(corpus.filePath(QString("seed-%1").arg(++number)), bytes);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static int ownArgumentCount = 1;
    surroundings.emplace(ownArgumentCount, *argv);
    // libFuzzer ends by exit(), and the application must go before the toolkit's own statics do.
    std::atexit([] { surroundings.reset(); });

    constexpr QLatin1String option("--seed-into=");
    for (const char* argument : std::span(*argv, std::size_t(*argc)))
        if (const QString text = QFile::decodeName(argument); text.startsWith(option))
            seedInto(text.sliced(option.size()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Not copied, so that a read past the end meets the sanitizer and no terminating zero.
    attack(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
