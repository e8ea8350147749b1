// SPDX-License-Identifier: GPL-3.0-or-later
// The tutor in the pupil's language: every text the pupil or a screen
// reader meets is translated, the translations are complete and fit, and
// the language can change in the middle of an exercise.

#include "hearing.h"
#include "pagetexts.h"
#include "progressview.h"
#include "pupil.h"
#include "rules.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QPushButton>
#include <QFile>
#include <QHeaderView>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QTableWidget>
#include <QXmlStreamReader>

namespace {

// A language in which every text the translations know is marked: each of
// its lines stands between [ and ]. A text the pupil meets without the
// marks has not been through the translation.
class PseudoTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        if (!sourceText || !*sourceText)
            return {};
        QStringList lines = QString::fromUtf8(sourceText).split(u'\n');
        for (QString &line : lines)
            line = u'[' + line + u']';
        return lines.join(u'\n');
    }
    bool isEmpty() const override { return false; }
};

// What the pupil may meet untranslated: numbers, empty or blank lines, and
// the languages' own names in the Language menu.
bool needsNoTranslation(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[0-9 .,\u00d7=:-]*$"));
    static const QStringList names{QStringLiteral("English"), QStringLiteral("Deutsch"),
                                   QStringLiteral("Fran\u00e7ais"), QStringLiteral("Espa\u00f1ol")};
    return number.match(text).hasMatch() || names.contains(QString(text).remove(u'&'));
}

bool marked(const QString &text)
{
    // Marked texts may stand inside one another ("[[First step]: 2 of 3
    // right the first time]"); once they are all taken out, no word is left.
    static const QRegularExpression innermost(QStringLiteral("\\[[^\\[\\]]*\\]"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]"));
    QString rest = text;
    for (qsizetype before = -1; before != rest.size();) {
        before = rest.size();
        rest.remove(innermost);
    }
    return needsNoTranslation(text) || !rest.contains(word);
}

QStringList tsFiles()
{
    QStringList files;
    for (const char *language : {"de", "fr", "es"})
        files << QStringLiteral(BRENVOLA_SOURCE_DIR "/translations/brenvola_%1.ts").arg(QLatin1String(language));
    return files;
}

QMap<QString, int> placeholders(const QString &text)
{
    QMap<QString, int> found;
    static const QRegularExpression placeholder(QStringLiteral("%[0-9n]"));
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        ++found[match.next().captured()];
    return found;
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyTextGoesThroughTheTranslation();
    void translationsAreComplete_data();
    void translationsAreComplete();
    void frenchTypography_data();
    void frenchTypography();
    void rulesAndSentencesFitTheirPanels_data();
    void rulesAndSentencesFitTheirPanels();
    void rulesAddCarriedTensInEveryLanguage_data();
    void rulesAddCarriedTensInEveryLanguage();
    void pageLinesBreakWhereTheyFit_data();
    void pageLinesBreakWhereTheyFit();
    void pagesNeedNoSidewaysScrolling_data();
    void pagesNeedNoSidewaysScrolling();
    void progressPageFits_data();
    void progressPageFits();
    void aboutPageFitsOnEveryComputer_data();
    void aboutPageFitsOnEveryComputer();
    void menuBarFitsTheWindow_data();
    void menuBarFitsTheWindow();
    void menuAcceleratorsDoNotClash_data();
    void menuAcceleratorsDoNotClash();
    void languageChangesInTheMiddleOfAnExercise();
    void savedProgressOpensInThePupilsSpreadsheet_data();
    void savedProgressOpensInThePupilsSpreadsheet();
    void titlesInThePupilsLanguage_data();
    void titlesInThePupilsLanguage();
    void qtSpeaksThePupilsLanguage_data();
    void qtSpeaksThePupilsLanguage();
};

void TestLanguages::everyTextGoesThroughTheTranslation()
{
    PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    QStringList unmarked;
    const auto check = [&unmarked](const QString &where, const QString &text) {
        for (const QString &line : text.split(u'\n')) {
            if (!line.trimmed().isEmpty() && !marked(line))
                unmarked << where + QStringLiteral(": ") + line;
        }
    };
    {
        Pupil pupil;
        QVERIFY(pupil.ready());
        // Ahead of the English plural forms the window installs.
        QCoreApplication::removeTranslator(&pseudo);
        QCoreApplication::installTranslator(&pseudo);
        MainWindow &window = *pupil.window;
        check(QStringLiteral("title"), window.windowTitle());
        for (const QAction *action : window.findChildren<QAction *>()) {
            if (!action->isVisible() || action->isSeparator())
                continue;
            check(action->objectName(), action->text());
            check(action->objectName() + QStringLiteral(" tip"), action->statusTip());
        }
        // Every page, with what a screen reader reads on it.
        const auto walk = [&](const QString &page) {
            for (QWidget *widget : window.findChild<QWidget *>(page)->findChildren<QWidget *>()) {
                if (!widget->isVisible())
                    continue;
                check(widget->objectName() + QStringLiteral(" name"), widget->accessibleName());
                check(widget->objectName() + QStringLiteral(" description"), widget->accessibleDescription());
                if (auto *label = qobject_cast<QLabel *>(widget))
                    check(widget->objectName(), label->text());
                else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget))
                    check(widget->objectName(), memo->toPlainText());
                else if (auto *table = qobject_cast<QTableWidget *>(widget)) {
                    for (int column = 0; column < table->columnCount(); ++column)
                        check(widget->objectName() + QStringLiteral(" header"),
                              table->horizontalHeaderItem(column)->text());
                    for (int row = 0; row < table->rowCount(); ++row) {
                        for (int column = 0; column < table->columnCount(); ++column) {
                            if (const QTableWidgetItem *field = table->item(row, column))
                                check(widget->objectName() + QStringLiteral(" field"),
                                      field->data(Qt::AccessibleTextRole).toString());
                        }
                    }
                }
            }
        };
        for (const char *item : {"StoryPageItem", "AboutItem", "ContentsItem", "ProgressItem", "WorkPageItem"}) {
            pupil.item(QString::fromLatin1(item))->trigger();
            walk(window.pageContainer()->currentPage()->objectName());
        }
        pupil.item(QStringLiteral("ShowAnswerItem"))->trigger();
        walk(QStringLiteral("WorkPage"));

        // Each multiplier's rule and each step's sentence, both parities:
        // 4567 has odd and even digits, and a last step past them.
        for (int multiplier = 0; multiplier <= 9; ++multiplier) {
            pupil.play(QStringLiteral("@Emd4 4567 %1 Tab").arg(multiplier));
            const QString product = QString::number(pupil.window->exercise().product());
            for (int p = 1; p <= product.size(); ++p) {
                check(QStringLiteral("guide for %1, column %2").arg(multiplier).arg(p),
                      pupil.memo(QStringLiteral("stepGuide"))->toPlainText());
                check(QStringLiteral("rule for %1").arg(multiplier),
                      pupil.memo(QStringLiteral("rulePanel"))->toPlainText());
                pupil.type(product.at(product.size() - p));
            }
        }
        // A one-digit product, an error box and the praise.
        pupil.play(QStringLiteral("@Emd1 3 3 Tab 9 @Emd1 7 a"));
        for (const QString &box : pupil.messages + pupil.errors)
            check(QStringLiteral("box"), box);
        QVERIFY(!pupil.errors.isEmpty());

        pupil.item(QStringLiteral("ProgressItem"))->trigger();
        walk(QStringLiteral("ProgressPage"));
    }
    QCoreApplication::removeTranslator(&pseudo);
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(u'\n')));
}

void TestLanguages::translationsAreComplete_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : tsFiles())
        QTest::newRow(qPrintable(file.section(u'/', -1))) << file;
}

void TestLanguages::translationsAreComplete()
{
    QFETCH(QString, file);
    QFile ts(file);
    QVERIFY2(ts.open(QIODevice::ReadOnly), qPrintable(file));
    QXmlStreamReader xml(&ts);
    int messages = 0;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            // A text that counts has its plural forms, each a whole translation.
            QStringList forms;
            QString translation;
            while (!(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == QLatin1String("translation"))
                   && !xml.atEnd()) {
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    forms << xml.readElementText();
                else if (xml.isCharacters())
                    translation += xml.text();
            }
            if (forms.isEmpty())
                forms << translation;
            ++messages;
            QVERIFY2(type.isEmpty(), qPrintable(type + QStringLiteral(": ") + source));
            // QString::arg() fills every %1 of a text, so a translation may
            // name the digit twice where the English names it once.
            for (const QString &form : std::as_const(forms)) {
                QVERIFY2(!form.isEmpty(), qPrintable(source));
                QCOMPARE(placeholders(form).keys(), placeholders(source).keys());
            }
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(messages > 200);
}

// The French texts of a file: the translations of a .ts file, the [fr]
// keys of the desktop entry, the xml:lang="fr" elements of the AppStream
// metadata.
static QStringList frenchTexts(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    if (file.endsWith(QLatin1String(".desktop"))) {
        for (const QString &line : QString::fromUtf8(in.readAll()).split(u'\n')) {
            // Keywords are a list, separated by semicolons.
            if (line.contains(QLatin1String("[fr]=")) && !line.startsWith(QLatin1String("Keywords")))
                texts << line.section(u'=', 1);
        }
        return texts;
    }
    QXmlStreamReader xml(&in);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("translation")
            || xml.attributes().value(QStringLiteral("xml:lang")) == QLatin1String("fr"))
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements)
                         .replace(QRegularExpression(QStringLiteral("[\\t\\n ]+")), QStringLiteral(" "));
    }
    return texts;
}

void TestLanguages::frenchTypography_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("translations") << QStringLiteral(BRENVOLA_SOURCE_DIR "/translations/brenvola_fr.ts");
    QTest::newRow("desktop entry") << QStringLiteral(BRENVOLA_SOURCE_DIR "/data/io.github.brenvola.Brenvola.desktop");
    QTest::newRow("AppStream") << QStringLiteral(BRENVOLA_SOURCE_DIR "/data/io.github.brenvola.Brenvola.metainfo.xml.in");
}

// French sets a no-break space before : ; ! ? and inside « », so that a
// line never starts with the mark; and a French teacher says neither
// "tuteur" for a program nor "règle du trois" for the rule of 3.
void TestLanguages::frenchTypography()
{
    QFETCH(QString, file);
    const QStringList texts = frenchTexts(file);
    QVERIFY2(!texts.isEmpty(), qPrintable(file));
    static const QRegularExpression missingSpace(
        QStringLiteral("[\\p{L}\\p{N}][:;!?]|[ \u202f][:;!?\u00bb]|\u00ab[ \u202f]|\u00ab(?!\u00a0)|(?<!\u00a0)\u00bb"));
    static const QRegularExpression anglicism(QStringLiteral("\\btuteur|r\u00e8gle du (z\u00e9ro|un|deux|trois|quatre|cinq|six|sept|huit|neuf)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    QStringList faults;
    for (const QString &text : texts) {
        if (missingSpace.match(text).hasMatch() || anglicism.match(text).hasMatch())
            faults << text;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestLanguages::rulesAndSentencesFitTheirPanels_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "de", "fr", "es"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// At the designed size, under the guide: the guide's sentence in its panel;
// each rule in the panel as it stands when the guide is put away (the rule
// panel's own height), the longest ones being read with the guide gone.
void TestLanguages::rulesAndSentencesFitTheirPanels()
{
    QFETCH(QString, language);
    Pupil pupil;
    QVERIFY(pupil.ready());
    pupil.window->setLanguage(language);
    pupil.openWorkPage();
    pupil.play(QStringLiteral("@Emd4 4567 7 Tab"));
    ui::Memo *guide = pupil.memo(QStringLiteral("stepGuide"));
    ui::Memo *rule = pupil.memo(QStringLiteral("rulePanel"));
    const auto fits = [](const ui::Memo *memo, const QStringList &lines, int height) {
        const int margin = int(memo->document()->documentMargin());
        const int width = memo->viewport()->width() - 2 * margin;
        const QFontMetrics metrics(memo->font());
        int needed = 2 * margin;
        for (const QString &line : lines)
            needed += metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, line.isEmpty() ? QStringLiteral(" ") : line).height();
        return needed <= height;
    };
    QStringList tooLong;
    for (int multiplier = 0; multiplier <= 9; ++multiplier) {
        QStringList ruleText;
        for (const std::string_view line : guide::ruleLines(multiplier))
            ruleText << (line.empty() ? QString() : QCoreApplication::translate("Rules", std::string(line).c_str()));
        if (!fits(rule, ruleText, 240))
            tooLong << QStringLiteral("rule for %1").arg(multiplier);
        for (const auto kind : {engine::StepKind::FirstNumber, engine::StepKind::MiddleNumber,
                                engine::StepKind::LastNumber}) {
            for (const char *number : {"7", "8"}) {
                const auto sentence = guide::guideSentence(multiplier, kind, number);
                const QString text = app::guideSentence(engine::GuideStep{multiplier, kind, number});
                if (!fits(guide, {text}, guide->viewport()->height()))
                    tooLong << text;
            }
        }
    }
    QVERIFY2(tooLong.isEmpty(), qPrintable(tooLong.join(u'\n')));
}

void TestLanguages::rulesAddCarriedTensInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("carriedTens");

    QTest::newRow("de: Zehnerübertrag") << "de" << QStringLiteral("Zehner\u00fcbertrag");
    QTest::newRow("fr: retenue") << "fr" << "retenue";
    QTest::newRow("es: llevadas") << "es" << "llevadas";
}

// A rule line that tells the pupil to add the carried tens says so in every
// language: a translation that drops it leads to a wrong digit.
void TestLanguages::rulesAddCarriedTensInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, carriedTens);

    Languages languages;
    QVERIFY(languages.use(language));
    QStringList missing;
    for (int multiplier = 0; multiplier <= 9; ++multiplier) {
        for (const std::string_view line : guide::ruleLines(multiplier)) {
            const std::string source(line);
            const QString translated = QCoreApplication::translate("Rules", source.c_str());
            if (QString::fromStdString(source).contains(QStringLiteral("carried tens"), Qt::CaseInsensitive)
                && !translated.contains(carriedTens, Qt::CaseInsensitive))
                missing << translated;
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
}

void TestLanguages::pageLinesBreakWhereTheyFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("memo");
    for (const char *language : {"en", "de", "fr", "es"}) {
        QTest::addRow("%s story", language) << QString::fromLatin1(language) << "StoryPageItem" << "storyText";
        QTest::addRow("%s help", language) << QString::fromLatin1(language) << "ContentsItem" << "helpText";
    }
}

// A line of the story or the help that the page has to wrap must end its
// sentence: a sentence broken by hand where the page wraps it as well
// leaves a word or two alone on a line. Measured at the designed size, in
// the page's own font.
void TestLanguages::pageLinesBreakWhereTheyFit()
{
    QFETCH(QString, language);
    QFETCH(QString, item);
    QFETCH(QString, memo);
    Pupil pupil;
    QVERIFY(pupil.ready());
    pupil.window->setLanguage(language);
    pupil.item(item)->trigger();
    QApplication::processEvents();
    const ui::Memo *page = pupil.memo(memo);
    QVERIFY(page->isVisible());

    const qreal width = page->viewport()->width() - 2 * page->document()->documentMargin();
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    static const QRegularExpression sentenceEnd(QStringLiteral("[.!?:;][\"\u00bb\u201c\u201d)]?\\s*$"));
    QStringList broken;
    for (const QString &line : page->lines()) {
        QTextLayout layout(line, page->font());
        layout.setTextOption(wrapping);
        int lines = 0;
        layout.beginLayout();
        for (QTextLine wrapped = layout.createLine(); wrapped.isValid(); wrapped = layout.createLine()) {
            wrapped.setLineWidth(width);
            ++lines;
        }
        layout.endLayout();
        if (lines > 1 && !sentenceEnd.match(line).hasMatch())
            broken << line;
    }
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(u'\n')));
}

void TestLanguages::pagesNeedNoSidewaysScrolling_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("item");
    for (const char *language : {"en", "de", "fr", "es"}) {
        for (const char *item : {"StoryPageItem", "WorkPageItem", "AboutItem", "ContentsItem"})
            QTest::addRow("%s, %s", language, item) << QString::fromLatin1(language) << QString::fromLatin1(item);
    }
}

// At the designed size every text of a page stands inside the window: a
// label that grows to a long translation must not push the page wider.
void TestLanguages::pagesNeedNoSidewaysScrolling()
{
    QFETCH(QString, language);
    QFETCH(QString, item);
    Pupil pupil;
    QVERIFY(pupil.ready());
    pupil.window->setLanguage(language);
    pupil.item(item)->trigger();
    QApplication::processEvents();
    QWidget *page = pupil.window->pageContainer()->currentPage();
    const int room = pupil.window->pageContainer()->pageSize().width();
    QStringList outside;
    for (const QWidget *child : page->findChildren<QWidget *>()) {
        if (!child->isVisibleTo(page) || child->objectName().isEmpty())
            continue;
        const QRect onPage(child->mapTo(page, QPoint(0, 0)), child->size());
        if (onPage.right() >= room)
            outside << QStringLiteral("%1 reaches %2 of %3").arg(child->objectName()).arg(onPage.right()).arg(room);
    }
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u'\n')));
}

void TestLanguages::progressPageFits_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "de", "fr", "es"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// At the designed size the Progress page shows every heading, chart label
// and column header whole: none cut off, none over its neighbour, and the
// list needs no scrolling to the side.
void TestLanguages::progressPageFits()
{
    QFETCH(QString, language);
    Pupil pupil;
    QVERIFY(pupil.ready());
    pupil.window->setLanguage(language);
    pupil.openWorkPage();
    // The widest rows: a nine-digit product with a slip, the answer shown.
    pupil.item(QStringLiteral("ShowAnswerItem"))->trigger();
    pupil.play(QStringLiteral("@Emd4 4567 9 Tab 8 30114"));
    pupil.item(QStringLiteral("ShowAnswerItem"))->trigger();
    pupil.play(QStringLiteral("@Emd4 9999 9 Tab 1 2 99 98"));
    pupil.item(QStringLiteral("ProgressItem"))->trigger();
    QApplication::processEvents();
    auto *page = pupil.window->findChild<ProgressView *>();
    QVERIFY(page && page->isVisible());
    QVERIFY(page->width() <= pupil.window->width());

    QStringList cut;
    for (const QLabel *label : page->findChildren<QLabel *>()) {
        const bool whole = label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                             : label->sizeHint().width() <= label->width();
        if (!whole)
            cut << label->text();
    }
    for (const RateChart *chart : page->findChildren<RateChart *>()) {
        const QFontMetrics metrics(chart->font());
        for (std::size_t i = 0; i < chart->bars().size(); ++i) {
            const QRectF room = chart->labelRect(i);
            const QString &label = chart->bars().at(i).label;
            const QRect needed = metrics.boundingRect(room.toRect(), RateChart::labelFlags(), label);
            if (needed.width() > room.width() || needed.height() > room.height())
                cut << label;
        }
    }
    const auto *list = page->findChild<QTableWidget *>(QStringLiteral("latestExercises"));
    QCOMPARE(list->rowCount(), 2);
    QHeaderView *header = list->horizontalHeader();
    if (header->length() > list->viewport()->width()) {
        for (int column = 0; column < list->columnCount(); ++column)
            cut << list->horizontalHeaderItem(column)->text();
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

void TestLanguages::aboutPageFitsOnEveryComputer_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("classServer");
    for (const char *language : {"en", "de", "fr", "es"}) {
        QTest::addRow("%s, a computer of its own", language) << QString::fromLatin1(language) << false;
        QTest::addRow("%s, a class's computer", language) << QString::fromLatin1(language) << true;
    }
}

// The About page says where the pupil's work is kept, and every one of its
// facts stands whole within the box of facts at the designed size, a
// paragraph as tall as its lines.
void TestLanguages::aboutPageFitsOnEveryComputer()
{
    QFETCH(QString, language);
    QFETCH(bool, classServer);
    app::setRecordGoesToClassServer(classServer);
    const auto reset = qScopeGuard([] { app::setRecordGoesToClassServer(false); });
    Pupil pupil;
    QVERIFY(pupil.ready());
    pupil.window->setLanguage(language);
    pupil.item(QStringLiteral("AboutItem"))->trigger();
    QApplication::processEvents();
    const QStringList facts = app::aboutFactLines(QStringLiteral("1.0"), classServer);
    QCOMPARE(pupil.window->findChild<QLabel *>(QStringLiteral("aboutFact5"))->text(), facts.value(4));
    const auto *box = pupil.window->findChild<QWidget *>(QStringLiteral("aboutFactsBox"));
    QVERIFY(box);
    QStringList cut;
    for (int i = 1; i <= 7; ++i) {
        const auto *label = pupil.window->findChild<QLabel *>(QStringLiteral("aboutFact%1").arg(i));
        QVERIFY(label);
        // The page grows a label to its text; the box of facts does not grow.
        const bool whole = (!label->wordWrap() || label->height() >= label->heightForWidth(label->width()))
            && box->geometry().contains(label->geometry());
        if (!whole)
            cut << label->text();
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

void TestLanguages::menuBarFitsTheWindow_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "de", "fr", "es"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// At the designed size every menu of the bar shows: none is put away
// behind the bar's extension button, where a pupil would not look for Help.
void TestLanguages::menuBarFitsTheWindow()
{
    QFETCH(QString, language);
    Pupil pupil;
    QVERIFY(pupil.ready());
    pupil.window->setLanguage(language);
    QMenuBar *bar = pupil.window->menuBar();
    QCOMPARE(pupil.window->width(), 440);
    // The bar lays its items out again once the new captions are in.
    QApplication::processEvents();
    const auto *extension = bar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(extension);
    QStringList hidden;
    for (QAction *action : bar->actions()) {
        if (!bar->actionGeometry(action).isValid() || !bar->rect().contains(bar->actionGeometry(action)))
            hidden << action->text();
    }
    QVERIFY2(!extension->isVisible(), qPrintable(hidden.join(QStringLiteral(", "))));
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QStringLiteral(", "))));
}

void TestLanguages::menuAcceleratorsDoNotClash_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "de", "fr", "es"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Every item of the menu bar and of each menu has an underlined letter, and
// no two items of one menu share it: Alt and the letter, or the letter in
// an open menu, would otherwise not choose the item the pupil means.
void TestLanguages::menuAcceleratorsDoNotClash()
{
    QFETCH(QString, language);
    Pupil pupil;
    QVERIFY(pupil.ready());
    pupil.window->setLanguage(language);

    QList<QWidget *> menus{pupil.window->menuBar()};
    for (QMenu *menu : pupil.window->findChildren<QMenu *>())
        menus << menu;
    QStringList faults;
    for (const QWidget *menu : menus) {
        QHash<QChar, QString> taken;
        for (const QAction *action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            const QString caption = action->text();
            QString letters;
            for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
                if (caption.at(i) != u'&')
                    continue;
                if (caption.at(i + 1) != u'&')
                    letters += caption.at(i + 1).toCaseFolded();
                ++i;
            }
            if (letters.size() != 1) {
                faults << QStringLiteral("%1: %2 underlined letters").arg(caption).arg(letters.size());
                continue;
            }
            if (taken.contains(letters.front()))
                faults << QStringLiteral("%1 and %2 share %3").arg(taken.value(letters.front()), caption, letters);
            taken.insert(letters.front(), caption);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestLanguages::languageChangesInTheMiddleOfAnExercise()
{
    Pupil pupil;
    QVERIFY(pupil.ready());
    pupil.openWorkPage();
    // 4567 x 7 = 31969, two digits written: the hundreds column in hand.
    pupil.play(QStringLiteral("@Emd4 4567 7 Tab 9 6"));
    const QString sheet = pupil.texts(QStringLiteral("Emd"), 4) + pupil.texts(QStringLiteral("Ep"), 5);
    const QString englishGuide = pupil.memo(QStringLiteral("stepGuide"))->toPlainText();
    const QString englishRule = pupil.memo(QStringLiteral("rulePanel"))->lines().first();

    pupil.item(QStringLiteral("GermanItem"))->trigger();
    QVERIFY(pupil.item(QStringLiteral("GermanItem"))->isChecked());
    QVERIFY(!pupil.item(QStringLiteral("EnglishItem"))->isChecked());
    QCOMPARE(pupil.texts(QStringLiteral("Emd"), 4) + pupil.texts(QStringLiteral("Ep"), 5), sheet);
    QCOMPARE(pupil.focused(), QStringLiteral("Ep3"));
    QCOMPARE(pupil.item(QStringLiteral("Practice"))->text(), QCoreApplication::translate("MainWindow", "&Practice"));
    QVERIFY(pupil.item(QStringLiteral("Practice"))->text() != QStringLiteral("&Practice"));
    const QString germanGuide = pupil.memo(QStringLiteral("stepGuide"))->toPlainText();
    QVERIFY(germanGuide != englishGuide);
    QVERIFY2(germanGuide.contains(u'5'), qPrintable(germanGuide));
    QVERIFY(pupil.memo(QStringLiteral("rulePanel"))->lines().first() != englishRule);

    // The exercise goes on in German and ends with the German praise.
    pupil.type(QStringLiteral("913"));
    QCOMPARE(pupil.messages, QStringList{QCoreApplication::translate("MainWindow", "Very Good!")});
    QVERIFY(pupil.messages.first() != QStringLiteral("Very Good!"));

    pupil.item(QStringLiteral("EnglishItem"))->trigger();
    QCOMPARE(pupil.item(QStringLiteral("Practice"))->text(), QStringLiteral("&Practice"));
}

void TestLanguages::savedProgressOpensInThePupilsSpreadsheet_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("decimalPoint");
    QTest::addColumn<QString>("multiplicand");
    QTest::addColumn<QString>("shown");

    QTest::newRow("en: commas, decimal point") << "en" << "," << "." << "multiplicand" << "yes";
    QTest::newRow("de: semicolons, decimal comma") << "de" << ";" << "," << "Multiplikand" << "ja";
    QTest::newRow("fr: semicolons, decimal comma") << "fr" << ";" << "," << "multiplicande" << "oui";
    QTest::newRow("es: semicolons, decimal comma") << "es" << ";" << "," << "multiplicando" << "s\u00ed";
}

// A double click opens the saved progress in a spreadsheet set to the
// pupil's language: one column per field, the seconds a number there,
// headers and words in that language, the accents intact.
void TestLanguages::savedProgressOpensInThePupilsSpreadsheet()
{
    QFETCH(QString, language);
    QFETCH(QString, separator);
    QFETCH(QString, decimalPoint);
    QFETCH(QString, multiplicand);
    QFETCH(QString, shown);
    Pupil pupil;
    QVERIFY(pupil.ready());
    pupil.window->setLanguage(language);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("progress.csv"));
    pupil.window->setSavePathHook([&path] { return path; });
    pupil.openWorkPage();
    pupil.item(QStringLiteral("ShowAnswerItem"))->trigger();
    pupil.play(QStringLiteral("@Emd2 34 7 Tab 1 8 3 2"));
    pupil.item(QStringLiteral("SaveProgressItem"))->trigger();
    QCOMPARE(pupil.errors, QStringList());

    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QVERIFY2(bytes.startsWith("\xEF\xBB\xBF"), "no UTF-8 byte order mark");
    const QStringList rows = QString::fromUtf8(bytes.mid(3)).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 2);
    const QStringList headers = rows[0].split(separator);
    QCOMPARE(headers.size(), 9);
    QCOMPARE(headers[2], multiplicand);
    QCOMPARE(headers[8], QCoreApplication::translate("ProgressFile", "answer shown"));
    const QStringList fields = rows[1].split(separator);
    QCOMPARE(fields.size(), 9);
    QCOMPARE(fields.mid(2, 3), (QStringList{QStringLiteral("34"), QStringLiteral("7"), QStringLiteral("238")}));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\%1\\d$").arg(decimalPoint)).match(fields[5]).hasMatch(),
             qPrintable(fields[5]));
    QCOMPARE(fields[8], shown);
}

void TestLanguages::titlesInThePupilsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");

    QTest::newRow("en") << "en" << "Corvane Brenvola Multiplication";
    QTest::newRow("de") << "de" << "Corvane-Brenvola-Multiplikation";
    QTest::newRow("fr") << "fr" << "Multiplication Corvane Brenvola";
    QTest::newRow("es") << "es" << "Multiplicaci\u00f3n Corvane Brenvola";
}

// The window and its boxes are titled in the pupil's language, and the
// name the desktop adds to a title that does not end with it is that same
// title, so nothing English is added to it.
void TestLanguages::titlesInThePupilsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    Pupil pupil;
    QVERIFY(pupil.ready());
    pupil.window->setLanguage(language == QLatin1String("en") ? QStringLiteral("es") : QStringLiteral("en"));
    pupil.window->setLanguage(language);
    QCOMPARE(pupil.window->windowTitle(), title);
    QCOMPARE(QGuiApplication::applicationDisplayName(), title);

    // A real box, as the pupil sees it after a letter in the multiplier.
    pupil.openWorkPage();
    pupil.play(QStringLiteral("@Emd1 7"));
    pupil.window->setDialogHook({});
    QString boxTitle;
    QTimer::singleShot(0, pupil.window.get(), [&boxTitle] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            boxTitle = box->windowTitle();
            box->close();
        }
    });
    pupil.type(QStringLiteral("a"));
    QCOMPARE(boxTitle, title);
}

void TestLanguages::qtSpeaksThePupilsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("newExerciseKey");

    QTest::newRow("en") << "en" << "Cancel" << "Ctrl+N";
    QTest::newRow("de: Abbrechen, Strg") << "de" << "Abbrechen" << "Strg+N";
    QTest::newRow("fr: Annuler") << "fr" << "Annuler" << "Ctrl+N";
    QTest::newRow("es: Cancelar, Control") << "es" << "Cancelar" << "Control+N";
}

// The buttons of Qt's own boxes and dialogs and the names of the keys in the
// menus come from Qt's translations (Debian's qt6-translations-l10n), loaded
// with the tutor's own and changed with them.
void TestLanguages::qtSpeaksThePupilsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    QFETCH(QString, newExerciseKey);
    const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QVERIFY2(QFile::exists(qtTranslations + QStringLiteral("/qtbase_de.qm")),
             "Qt's translations are missing: install the Debian package qt6-translations-l10n");

    Pupil pupil;
    QVERIFY(pupil.ready());
    // From another language, so that the change is the one seen.
    pupil.window->setLanguage(language == QLatin1String("de") ? QStringLiteral("fr") : QStringLiteral("de"));
    pupil.window->setLanguage(language);
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&'), cancel);
    QCOMPARE(pupil.item(QStringLiteral("NewExerciseItem"))->shortcut().toString(QKeySequence::NativeText),
             newExerciseKey);
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
