// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagetexts.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>

#include <algorithm>

namespace {

// A help block ends at an empty line or at a line holding a single blank.
bool isBlockEnd(const QString &line)
{
    return line.isEmpty() || line == QLatin1String(" ");
}

QList<QStringList> helpBlocks()
{
    QList<QStringList> blocks;
    bool inBlock = false;
    for (const QString &line : app::helpLines()) {
        if (isBlockEnd(line)) {
            inBlock = false;
            continue;
        }
        if (!inBlock)
            blocks.append(QStringList());
        blocks.last().append(line);
        inBlock = true;
    }
    return blocks;
}

// The layout a picture file stores, read from its header: QImage converts
// pixels on loading and would hide a 32-bit or palette file.
QString storedFormat(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    if (bytes.startsWith("BM") && bytes.size() >= 34)
        return QStringLiteral("BMP %1 bpp, compression %2")
            .arg(qFromLittleEndian<quint16>(data + 28))
            .arg(qFromLittleEndian<quint32>(data + 30));
    if (bytes.startsWith("\x89PNG\r\n\x1a\n") && bytes.size() >= 26 && bytes.mid(12, 4) == "IHDR")
        return QStringLiteral("PNG depth %1, colour type %2").arg(int(data[24])).arg(int(data[25]));
    return QStringLiteral("unknown");
}

// A version no text could contain by chance.
const QString OddVersion = QStringLiteral("97.86.75");

} // namespace

class TestPageTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storyParagraphs();
    void memoLine_data();
    void memoLine();
    void helpBlockCount();
    void helpQuotedLine_data();
    void helpQuotedLine();
    void helpBlockSize_data();
    void helpBlockSize();
    void aboutDescription();
    void versionTexts_data();
    void versionTexts();
    void picture_data();
    void picture();
};

void TestPageTexts::storyParagraphs()
{
    const QStringList lines = app::storyLines();
    QCOMPARE(lines.size(), 73);
    QCOMPARE(lines.at(1), QStringLiteral("The Story of the Brenvola System."));

    // One letter per line, E for empty and T for text; each run of text lines
    // is one paragraph.
    QString shape;
    for (const QString &line : lines)
        shape += line.isEmpty() ? u'E' : u'T';
    shape.replace(QRegularExpression(QStringLiteral("T+")), QStringLiteral("P"));
    QCOMPARE(shape, QStringLiteral("E") + QStringLiteral("PE").repeated(9) + QStringLiteral("PEEE"));
}

void TestPageTexts::memoLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("brokenHere");

    // The story's line breaks are ours, so they must fall between words; the
    // help memo's long lines are left for the memo to wrap.
    const QStringList story = app::storyLines();
    for (qsizetype i = 0; i < story.size(); ++i)
        QTest::addRow("story line %lld", qlonglong(i + 1)) << story.at(i) << true;
    const QStringList help = app::helpLines();
    for (qsizetype i = 0; i < help.size(); ++i)
        QTest::addRow("help line %lld", qlonglong(i + 1)) << help.at(i) << false;
}

void TestPageTexts::memoLine()
{
    QFETCH(QString, line);
    QFETCH(bool, brokenHere);

    // The memos hold 8-bit text; a typographic quote or dash would not survive.
    QVERIFY2(std::all_of(line.cbegin(), line.cend(), [](QChar c) { return c.unicode() < 0x80; }),
             qPrintable(line));
    if (!brokenHere)
        return;
    QVERIFY2(line.size() <= 66, qPrintable(line));
    QVERIFY2(!line.startsWith(u' ') && !line.endsWith(u' '), qPrintable(line));
    QVERIFY2(!line.endsWith(u'-'), qPrintable(line));
}

void TestPageTexts::helpBlockCount()
{
    // The guide's sixteen blocks, the view's and the practice's four, and
    // which number is which, the language and the keyboard.
    QCOMPARE(app::helpLines().size(), 120);
    QCOMPARE(helpBlocks().size(), 24);
}

void TestPageTexts::helpQuotedLine_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");

    // Block numbers count from 1; lines from 0, and -1 is a block's last line.
    QTest::newRow("title") << 1 << 0 << "Brenvola Arithmetic";
    QTest::newRow("mini-rules heading") << 3 << 0 << "Basically the mini-rules are:";
    QTest::newRow("how does it work") << 5 << 0 << "How does it work? ";
    QTest::newRow("enter multiplicand") << 8 << 0 << "Enter a Multiplicand.";
    QTest::newRow("up to four digits") << 8 << 1 << "It can have up to four digits. ";
    QTest::newRow("enter multiplier") << 9 << 0 << "Enter a single digit Multiplier.";
    QTest::newRow("start with five") << 9 << 1 << "We recommend that you start with 5.";
    QTest::newRow("learning order") << 9 << 3 << "Try this order for ease of learning: 5,6,7,8,9,3,4. ";
    QTest::newRow("cursor in product") << 10 << 0 << "The cursor will be placed in the Product fields. ";
    QTest::newRow("first number on the right")
        << 11 << 1
        << "The first number of the multiplicand is its units digit, on the right: start there and work "
           "from right to left.";
    QTest::newRow("neighbor to the right")
        << 11 << 2 << "The neighbor of a digit is the digit to its right; the first number has none.";
    // A problem the pupil typed is cleared after the praise: nothing is
    // left on the sheet to review or to keep.
    QTest::newRow("sheet emptied after the praise")
        << 12 << 0
        << "When the product is complete, the tutor says \"Very Good!\" and empties the sheet, with the "
           "cursor in the multiplicand for your next problem.";
    QTest::newRow("incorrect answers")
        << 14 << 0
        << "Incorrect answers are not accepted. If the number you type into the product field "
           "does not appear, it is not correct. ";
    QTest::newRow("read again") << 14 << 1 << "Read the rules and guidelines again.";
    QTest::newRow("quick start") << 14 << 2 << "This is the quick start guide to the program.";
    QTest::newRow("guide me, as the menu says") << 15 << 0 << "Help/ Guide Me";
    // No menu item shows the rule: it is always there.
    QTest::newRow("the rule") << 16 << 0 << "The Rule";
    QTest::newRow("show answer") << 17 << 0 << "Help/ Show Answer ";
    QTest::newRow("uncheck answer") << 17 << -1 << "Click on it again to uncheck it and remove the answer.";
    QTest::newRow("language") << 18 << 0 << "Help/ Language";
    QTest::newRow("view") << 19 << 0 << "View/ Zoom In, Zoom Out, Actual Size";
    QTest::newRow("zoom and window")
        << 19 << 4
        << "The work page is never smaller than the zoom you choose. In a larger window it grows further, "
           "until it fills the window.";
    QTest::newRow("zoom remembered") << 19 << -1 << "The program remembers the zoom for the next time.";
    QTest::newRow("menu bar by keyboard")
        << 24 << 1 << "F10 opens the menu bar; the arrow keys move in it, Return chooses and Esc closes it.";
}

void TestPageTexts::helpQuotedLine()
{
    QFETCH(int, block);
    QFETCH(int, line);
    QFETCH(QString, text);

    const QList<QStringList> blocks = helpBlocks();
    QVERIFY(block <= blocks.size());
    const QStringList &lines = blocks.at(block - 1);
    QVERIFY(line < lines.size());
    QCOMPARE(line < 0 ? lines.last() : lines.at(line), text);
}

void TestPageTexts::helpBlockSize_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("size");

    QTest::newRow("title") << 1 << 1;
    QTest::newRow("introduction") << 2 << 4;
    QTest::newRow("eleven mini-rules") << 3 << 13;
    QTest::newRow("how does it work") << 5 << 4;
    QTest::newRow("story page") << 6 << 2;
    QTest::newRow("multiplier") << 9 << 5;
    QTest::newRow("product fields") << 10 << 4;
    QTest::newRow("which number is which") << 11 << 4;
    QTest::newRow("after the praise") << 12 << 1;
    QTest::newRow("one rule on many numbers") << 13 << 1;
    QTest::newRow("incorrect answers") << 14 << 3;
    QTest::newRow("guide me") << 15 << 3;
    QTest::newRow("the rule") << 16 << 2;
}

void TestPageTexts::helpBlockSize()
{
    QFETCH(int, block);
    QFETCH(int, size);

    const QList<QStringList> blocks = helpBlocks();
    QVERIFY(block <= blocks.size());
    QCOMPARE(blocks.at(block - 1).size(), size);
}

void TestPageTexts::aboutDescription()
{
    // Nothing the page cannot back up: no other program's name, no book or
    // web site it never names.
    QCOMPARE(app::aboutDescription(),
             QStringLiteral("This program shows pupils another way to multiply, without the times tables, one "
                            "digit at a time. Why the method works can be understood through Algebra."));
}

void TestPageTexts::versionTexts_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("count");

    QTest::newRow("story header") << app::storyHeaderLines(OddVersion) << 5;
    QTest::newRow("about version") << QStringList{app::aboutVersionLine(OddVersion)} << 1;
    QTest::newRow("about facts") << app::aboutFactLines(OddVersion) << 7;
    QTest::newRow("about facts on a class's computer") << app::aboutFactLines(OddVersion, true) << 7;
}

void TestPageTexts::versionTexts()
{
    QFETCH(QStringList, texts);
    QFETCH(int, count);

    QCOMPARE(texts.size(), count);
    QVERIFY2(texts.join(u'\n').contains(OddVersion), qPrintable(texts.join(u'\n')));
    for (const QString &text : texts)
        QVERIFY2(!text.trimmed().isEmpty(), "a label would stand empty");
}

void TestPageTexts::picture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("stored");

    QTest::newRow("story header bitmap")
        << ":/pictures/story.bmp" << QSize(125, 180) << "BMP 24 bpp, compression 0";
    QTest::newRow("about banner")
        << ":/pictures/banner.png" << QSize(125, 57) << "PNG depth 8, colour type 2";
    QTest::newRow("window icon")
        << ":/pictures/icon16.png" << QSize(16, 16) << "PNG depth 8, colour type 2";
    // Three times as large, for the zoom.
    QTest::newRow("story header, large")
        << ":/pictures/story-large.png" << QSize(375, 540) << "PNG depth 8, colour type 2";
    QTest::newRow("about banner, large")
        << ":/pictures/banner-large.png" << QSize(375, 171) << "PNG depth 8, colour type 2";
}

void TestPageTexts::picture()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(QString, stored);

    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QByteArray bytes = file.readAll();
    QCOMPARE(storedFormat(bytes), stored);

    QImage image;
    QVERIFY(image.loadFromData(bytes));
    QCOMPARE(image.size(), size);
    QVERIFY(!image.hasAlphaChannel());
}

QTEST_GUILESS_MAIN(TestPageTexts)
#include "tst_pagetexts.moc"
