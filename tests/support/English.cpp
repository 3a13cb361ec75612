#include "English.h"

#include <QCoreApplication>
#include <QTranslator>

#include <mutex>

void Nirax::Test::installEnglish() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const char* catalogue : {"niraxlib_en.qm", "virn_en.qm"}) {
            auto* translator = new QTranslator(QCoreApplication::instance());
            if (translator->load(catalogue, ":/translate/Translations"))
                QCoreApplication::installTranslator(translator);
        }
    });
}
