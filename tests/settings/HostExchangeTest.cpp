#include "settings/HostExchange.h"

#include <boost/property_tree/ptree.hpp>

#include <gtest/gtest.h>

using namespace Nirax;

TEST(HostExchange, ParametersKeepTheirOrderAndBrokenOnesAreSkipped) {
    ptree tree;
    glue_addIntParam(tree, "kPA1"_key, -3);
    tree.add_child("z", {});
    glue_addDoubleParam(tree, "kPA1"_key, 0.1);
    glue_addBooleanParam(tree, 1, true);
    glue_addStringParam(tree, "kSTB"_key, "a.b");

    std::string seen;
    glue_readParams(tree, [&](FourCharCode, const ptree& node) {
        for (const auto& [name, child] : node)
            seen += name + '=' + child.data() + ' ';
    });
    EXPECT_EQ(seen, "v=-3 n=kPA1 t=long f=0 v=0.10000000000000001 n=kPA1 t=doub f=0 "
                    "v=1 n=0x00000001 t=bool f=0 v=a.b n=kSTB t=TEXT f=0 ");
}

TEST(HostExchange, CodesAndTextsAreConverted) {
    for (const FourCharCode code : {"kPA1"_key, "0x1F"_key, 31ul, 0x80414141ul})
        EXPECT_EQ(codeFromString(codeAsString(code)), code);
    for (const char* text : {"abc", "0X0000001F", "0xzzz"})
        EXPECT_EQ(codeFromString(text), 0u) << text;

    char buffer[4];
    glue_strcpy(buffer, "0123456789", sizeof buffer);
    EXPECT_STREQ(buffer, "012");
}
