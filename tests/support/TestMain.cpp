#include "support/Application.h"
#include "support/Display.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

[[gnu::weak]] std::unique_ptr<QApplication> Nirax::Test::makeApplication(int& argc, char** argv) {
    return std::make_unique<QApplication>(argc, argv);
}

int main(int argc, char** argv) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const Nirax::Test::Sandbox sandbox;
    Nirax::Test::openDisplay();
    const auto application = Nirax::Test::makeApplication(argc, argv);
    return RUN_ALL_TESTS();
}
