// SPDX-License-Identifier: GPL-3.0-or-later
// The tutor in the pupil's language: every text the pupil or a screen
// reader meets is translated, the translations are complete and fit, and
// the language can change in the middle of an exercise.

#include "hearing.h"
#include "progressview.h"
#include "pupil.h"
#include "rules.h"

#include <QAccessible>
#include <QFile>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSplitter>
#include <QTreeWidget>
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
    return number.match(text).hasMatch() || names.contains(text);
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
    void rulesAndSentencesFitTheirPanels_data();
    void rulesAndSentencesFitTheirPanels();
    void languageChangesInTheMiddleOfAnExercise();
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
                else if (auto *tree = qobject_cast<QTreeWidget *>(widget)) {
                    for (int column = 0; column < tree->columnCount(); ++column)
                        check(QStringLiteral("list header"), tree->headerItem()->text(column));
                }
            }
        };
        for (const char *item : {"StoryPageItem", "AboutItem", "ContentsItem", "WorkPageItem"}) {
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
                      pupil.memo(QStringLiteral("MemoGuideMe"))->toPlainText());
                check(QStringLiteral("rule for %1").arg(multiplier),
                      pupil.memo(QStringLiteral("MemoAlgorithm"))->toPlainText());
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
            for (const QString &form : std::as_const(forms)) {
                QVERIFY2(!form.isEmpty(), qPrintable(source));
                QCOMPARE(placeholders(form), placeholders(source));
            }
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(messages > 200);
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
    ui::Memo *guide = pupil.memo(QStringLiteral("MemoGuideMe"));
    ui::Memo *rule = pupil.memo(QStringLiteral("MemoAlgorithm"));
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

void TestLanguages::languageChangesInTheMiddleOfAnExercise()
{
    Pupil pupil;
    QVERIFY(pupil.ready());
    pupil.openWorkPage();
    // 4567 x 7 = 31969, two digits written: the hundreds column in hand.
    pupil.play(QStringLiteral("@Emd4 4567 7 Tab 9 6"));
    const QString sheet = pupil.texts(QStringLiteral("Emd"), 4) + pupil.texts(QStringLiteral("Ep"), 5);
    const QString englishGuide = pupil.memo(QStringLiteral("MemoGuideMe"))->toPlainText();
    const QString englishRule = pupil.memo(QStringLiteral("MemoAlgorithm"))->lines().first();

    pupil.item(QStringLiteral("GermanItem"))->trigger();
    QVERIFY(pupil.item(QStringLiteral("GermanItem"))->isChecked());
    QVERIFY(!pupil.item(QStringLiteral("EnglishItem"))->isChecked());
    QCOMPARE(pupil.texts(QStringLiteral("Emd"), 4) + pupil.texts(QStringLiteral("Ep"), 5), sheet);
    QCOMPARE(pupil.focused(), QStringLiteral("Ep3"));
    QCOMPARE(pupil.item(QStringLiteral("Practice"))->text(), QCoreApplication::translate("MainWindow", "Practice"));
    QVERIFY(pupil.item(QStringLiteral("Practice"))->text() != QStringLiteral("Practice"));
    const QString germanGuide = pupil.memo(QStringLiteral("MemoGuideMe"))->toPlainText();
    QVERIFY(germanGuide != englishGuide);
    QVERIFY2(germanGuide.contains(u'5'), qPrintable(germanGuide));
    QVERIFY(pupil.memo(QStringLiteral("MemoAlgorithm"))->lines().first() != englishRule);

    // The exercise goes on in German and ends with the German praise.
    pupil.type(QStringLiteral("913"));
    QCOMPARE(pupil.messages, QStringList{QCoreApplication::translate("MainWindow", "Very Good!")});
    QVERIFY(pupil.messages.first() != QStringLiteral("Very Good!"));

    pupil.item(QStringLiteral("EnglishItem"))->trigger();
    QCOMPARE(pupil.item(QStringLiteral("Practice"))->text(), QStringLiteral("Practice"));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
