// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
// The lists of effects made from the table, and the files a build writes
// with them: this test build's, whose table holds a tenth effect (sepia).
#include "effects/effectlists.h"
#include "tests/testeffects.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Each row is one template and the text it must become. A list is put in only where a whole known
// name stands between two @ signs, so the address row comes back unchanged, stray @ signs
// included.
TEST(EffectLists, TemplatesAreFilledFromTheTable)
{
    const struct
    {
        const char *name;
        const char *text;
        // Escapes the dashes a list brings in, so upside-down becomes upside\-down. The template's
        // own dashes stay as they are: "a-b" in the last row comes through unescaped.
        bool roff;
        const char *filled;
    } cases[] = {
        {"no list", "a plain line\n", false, "a plain line\n"},
        {"an address is no list", "goruntu-isleme@googlegroups.com, @ @@ @x@", false, "goruntu-isleme@googlegroups.com, @ @@ @x@"},
        {"the numbers", "-e NAME|@EFFECT_NUMBERS@", false, "-e NAME|1..10"},
        {"how many", "@EFFECT_COUNT@ / @EFFECT_COUNT_TR@ efekt", false, "ten / on efekt"},
        {"the words, for a page", "@EFFECT_WORDS@", true,
         "positive, negative, upside\\-down, mirror\\-image, frosted\\-glass, colour\\-range, black\\-and\\-white, edge\\-lines, "
         "erosion, sepia"},
        {"the names", "(@EFFECT_NAMES_AND@)", false,
         "(positive, negative, upside down, mirror image, frosted glass, colour range, black and white, edge lines, erosion and sepia)"},
        {"the captions", "@EFFECT_CAPTIONS_QUOTED@", false,
         "Pozitif, Negatif, \"Alt üst\", \"Ayna görüntüsü\", \"Buzlu cam\", \"Renk aralığı\", \"Siyah / Beyaz\", "
         "\"Kenar çizgileri\", Erozyon, Sepya"},
        {"the captions in a sentence", "@EFFECT_CAPTIONS_LOWER_VE@.", false,
         "pozitif, negatif, alt üst, ayna görüntüsü, buzlu cam, renk aralığı, siyah / beyaz, kenar çizgileri, erozyon ve sepya."},
        {"the completion's words", "$'@EFFECT_COMPLETION@'", false,
         "$'positive\\nnegative\\nupside-down\\nmirror-image\\nfrosted-glass\\ncolour-range\\nblack-and-white\\nedge-lines\\n"
         "erosion\\nsepia\\nPozitif\\nNegatif\\nAlt üst\\nAyna görüntüsü\\nBuzlu cam\\nRenk aralığı\\nSiyah / Beyaz\\n"
         "Kenar çizgileri\\nErozyon\\nSepya\\n1\\n2\\n3\\n4\\n5\\n6\\n7\\n8\\n9\\n10'"},
        {"a dash of the page's own kept", "a-b @EFFECT_NUMBERS@", true, "a-b 1..10"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The result is an optional, so a template that fails gives nullopt and differs from a
        // filled text, even an empty one.
        EXPECT_EQ(filledTemplate(c.text, c.roff), std::optional<std::string>(c.filled));
    }
}

TEST(EffectLists, AListThereIsNotFailsTheTemplate)
{
    std::string unknown;
    // EFFECT_NUMBER is the beginning of the known EFFECT_NUMBERS, so a name must match whole. One
    // unknown name fails the entire template, although the first list could have been filled, and
    // it is handed back without its @ signs.
    EXPECT_EQ(filledTemplate("@EFFECT_NUMBERS@ and @EFFECT_NUMBER@", false, &unknown), std::nullopt);
    EXPECT_EQ(unknown, "EFFECT_NUMBER");
}

TEST(EffectLists, NamesAreJoinedAndWritten)
{
    // The second argument stands between the last two items; one item or none brings no joiner.
    // Left out, it is a comma and a blank, so three items read "a, b, c".
    EXPECT_EQ(joined({}, " ve "), "");
    EXPECT_EQ(joined({"a"}, " ve "), "a");
    EXPECT_EQ(joined({"a", "b"}, " ve "), "a ve b");
    EXPECT_EQ(joined({"a", "b", "c"}), "a, b, c");
    EXPECT_EQ(quotedWhereBlank("Erozyon"), "Erozyon");
    EXPECT_EQ(quotedWhereBlank("Alt üst"), "\"Alt üst\"");
    EXPECT_EQ(turkishLowerCase("Siyah / Beyaz"), "siyah / beyaz");
    // The dotted and the dotless i are two letters.
    EXPECT_EQ(turkishLowerCase("IŞIK İZMİR ÇĞÖÜ"), "ışık izmir çğöü");
    // The blanks in an effect's name become dashes, which leaves one unbroken word for the command
    // line.
    EXPECT_EQ(commandWord(describe(Effect::BlackWhite)), "black-and-white");
    EXPECT_EQ(commandWord(describe(kTestSepia)), "sepia");
}

// What this test build wrote from the templates names its tenth effect in
// every file, and counts ten.
TEST(EffectLists, TheTestBuildsFilesNameItsTenthEffect)
{
    const struct
    {
        const char *file;
        // Fragments are looked for after the file's whitespace is collapsed, so each must be
        // written with single blanks. A doubled backslash before n stands for the two characters
        // in the completion file, not for a line break.
        std::vector<const char *> words;
    } files[] = {
        {"goruntu-toplu.bash-completion", {"\\nerosion\\nsepia\\nPozitif", "\\nErozyon\\nSepya\\n1\\n", "\\n9\\n10' --"}},
        {"io.github.goruntu_isleme.goruntu_isleme.metainfo.xml",
         {"one of ten effects", "edge lines, erosion and sepia.", "on efektten birini", "kenar çizgileri, erozyon ve sepya."}},
        {"man/en/goruntu-toplu.1",
         {"\\fINAME\\fR|\\fI1..10\\fR", "edge\\-lines, erosion, sepia,", "Erozyon, Sepya);", "the original and the ten effects"}},
        {"man/tr/goruntu-toplu.1", {"\\fIAD\\fR|\\fI1..10\\fR", "\"Kenar çizgileri\", Erozyon, Sepya (varsayılan", "on efekt karışık"}},
        {"man/en/goruntu-isleme.1", {"one of ten effects (positive,", "edge lines, erosion, sepia) pixel"}},
        {"man/tr/goruntu-isleme.1", {"on efektten birini (Pozitif,", "Kenar çizgileri, Erozyon, Sepya) piksel"}},
    };
    for (const auto &f : files) {
        SCOPED_TRACE(f.file);
        QFile file(QDir(QStringLiteral(GORUNTU_TEST_LISTS)).filePath(QString::fromLatin1(f.file)));
        // A file that cannot be opened ends the test here, so the files after it in the table are
        // not looked at.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // simplified() turns each run of whitespace into one blank, so a sentence wrapped over two
        // lines is still found.
        const QString text = QString::fromUtf8(file.readAll()).simplified();
        EXPECT_FALSE(text.contains(u"@EFFECT"));
        for (const char *word : f.words)
            EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
    }
}

} // namespace
