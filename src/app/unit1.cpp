// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit1.h"

#include "convert.h"
#include "layout.h"
#include "rules.h"
#include "widgets.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include <cstdlib>
#include <map>
#include <string_view>

namespace {

// The families of cells, found by prefix and position.
const QString Multiplicand = QStringLiteral("Emd");
const QString Product = QStringLiteral("Ep");
const QString CarriedTens = QStringLiteral("lblTensEp");

const QColor Yellow(255, 255, 0);
const QColor Lime(0, 255, 0);

constexpr int GuideHeight = 89;
constexpr int RuleHeightUnderGuide = 151;
constexpr int RuleHeightAlone = 240;
constexpr int RingOffset = 5;

QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

std::string str(const QString &text)
{
    return text.toStdString();
}

} // namespace

TfMain::TfMain(QWidget *parent)
    : ui::Form(parent)
{
    ui::applyLayout(*this, ui::mainWindow(), ui::mainComponents(), ui::mainMenu(),
                    [this](const char *name) { return handler(name); });

    Emd1 = find<QLineEdit>(QStringLiteral("Emd1"));
    Emd4 = find<QLineEdit>(QStringLiteral("Emd4"));
    Emr1 = find<QLineEdit>(QStringLiteral("Emr1"));
    Ep1 = find<QLineEdit>(QStringLiteral("Ep1"));
    LblShowAnswer = find<QLabel>(QStringLiteral("LblShowAnswer"));
    Shape2 = find<ui::Shape>(QStringLiteral("Shape2"));
    MemoGuideMe = find<ui::Memo>(QStringLiteral("MemoGuideMe"));
    MemoAlgorithm = find<ui::Memo>(QStringLiteral("MemoAlgorithm"));
    MnuShowAnswer = find<QAction>(QStringLiteral("MnuShowAnswer"));
    OneDigit = find<QAction>(QStringLiteral("OneDigit"));
    GuideMe = find<QAction>(QStringLiteral("GuideMe"));
    ShowRules = find<QAction>(QStringLiteral("ShowRules"));

    FormCreate(this);
}

ui::Form::Handler TfMain::handler(const char *name)
{
    using Method = void (TfMain::*)(QObject *);
    static const std::map<std::string_view, Method> published = {
        {"MenuItem1Click", &TfMain::MenuItem1Click},
        {"MenuItem2Click", &TfMain::MenuItem2Click},
        {"MnuAboutClick", &TfMain::MnuAboutClick},
        {"MenuItem4Click", &TfMain::MenuItem4Click},
        {"MnuShowAnswerClick", &TfMain::MnuShowAnswerClick},
        {"GuideMeClick", &TfMain::GuideMeClick},
        {"EmdChange", &TfMain::EmdChange},
        {"Emd1Exit", &TfMain::Emd1Exit},
        {"Emr1Enter", &TfMain::Emr1Enter},
        {"Emr1Change", &TfMain::Emr1Change},
        {"Emr1Exit", &TfMain::Emr1Exit},
        {"EpEnter", &TfMain::EpEnter},
        {"EpChange", &TfMain::EpChange},
        {"EpExit", &TfMain::EpExit},
    };
    const auto found = published.find(name);
    if (found == published.end())
        return {};
    const Method method = found->second;
    return [this, method](QObject *sender) { (this->*method)(sender); };
}

// ---------------------------------------------------------------------------
// Window and menu

void TfMain::FormCreate(QObject *)
{
    pageContainer()->setTabsVisible(false);
    FOfferAfter = 1;
    selectPage(QStringLiteral("StoryPage"));
}

void TfMain::MenuItem1Click(QObject *)
{
    selectPage(QStringLiteral("StoryPage"));
}

void TfMain::MenuItem2Click(QObject *)
{
    selectPage(QStringLiteral("WorkPage"));
}

void TfMain::MnuAboutClick(QObject *)
{
    selectPage(QStringLiteral("AboutPage"));
}

void TfMain::MenuItem4Click(QObject *)
{
    selectPage(QStringLiteral("HelpPage"));
}

void TfMain::MnuShowAnswerClick(QObject *)
{
    if (isChecked(MnuShowAnswer)) {
        setShown(LblShowAnswer, false);
        setChecked(MnuShowAnswer, false);
    } else {
        setShown(LblShowAnswer, true);
        setChecked(MnuShowAnswer, true);
    }
}

void TfMain::GuideMeClick(QObject *)
{
    if (isChecked(GuideMe)) {
        setChecked(GuideMe, false);
        setShown(MemoGuideMe, false);
    } else {
        setChecked(GuideMe, true);
        setShown(MemoGuideMe, true);
        // The sentence of the column in hand, not the one shown when the
        // guide was switched off.
        if (m_columnInHand > 0)
            showGuide();
    }
}

// ---------------------------------------------------------------------------
// The work sheet's shared operations

QWidget *TfMain::findCell(const QString &prefix, int position) const
{
    return find<QWidget>(prefix + QString::number(position));
}

int TfMain::positionOf(const QObject *cell) const
{
    return cell ? engine::positionOfName(str(cell->objectName())) : 0;
}

int TfMain::currentPosition() const
{
    return positionOf(activeControl());
}

std::int32_t TfMain::digitOf(const QObject *cell) const
{
    return engine::strToInt(str(text(cell)));
}

std::int32_t TfMain::multiplicandValue() const
{
    QString digits;
    for (int p = engine::MultiplicandCells; p >= 1; --p)
        digits += text(findCell(Multiplicand, p));
    return engine::strToInt(str(digits));
}

std::string TfMain::typedProductText() const
{
    QString digits;
    for (int p = engine::ProductCells; p >= 1; --p)
        digits += text(findCell(Product, p));
    return str(digits);
}

int TfMain::productLength() const
{
    return engine::productLength(FProduct);
}

std::string TfMain::productDigitAt(int position) const
{
    return engine::productDigitAt(FProduct, position);
}

int TfMain::digitsInUse() const
{
    for (int p = engine::MultiplicandCells; p >= 1; --p) {
        if (isShown(findCell(Multiplicand, p)))
            return p;
    }
    return 0;
}

engine::StepKind TfMain::stepKindOf(int position) const
{
    return engine::stepKindOf(productLength(), digitsInUse(), position);
}

bool TfMain::EvenNumber(std::uint8_t n) const
{
    return engine::EvenNumber(n);
}

// ---------------------------------------------------------------------------
// Multiplicand and multiplier

void TfMain::EmdChange(QObject *Sender)
{
    // The cell that changed, which is not always the focused one: a paste
    // from a cell's context menu or a middle click changes a cell while the
    // pupil may be held in an empty product cell.
    auto *cell = qobject_cast<QWidget *>(Sender);
    if (!cell)
        return;
    const QString typed = text(cell);
    if (!engine::isPieceOfDigits(str(typed))) {
        setText(cell, QString());
        return;
    }
    ClearProduct();
    if (text(cell).size() > 1)
        setText(cell, QString());
    if (cell == Emd1) {
        runEnterHandler(Emr1);
        moveFocus(Emr1);
    } else {
        moveFocus(findCell(Multiplicand, positionOf(cell) - 1));
    }
}

void TfMain::Emd1Exit(QObject *Sender)
{
    if (!text(Sender).isEmpty())
        moveFocus(Emr1);
}

void TfMain::Emr1Enter(QObject *)
{
    setText(LblShowAnswer, QString());
    MemoGuideMe->clearLines();
    MemoAlgorithm->clearLines();

    // Empty cells left of the leftmost digit are not in use.
    for (int p = 4; p >= 2; --p) {
        QWidget *cell = findCell(Multiplicand, p);
        if (!text(cell).isEmpty())
            continue;
        if (p == 4 || !isShown(findCell(Multiplicand, p + 1)))
            setShown(cell, false);
    }
    // A gap between digits is a zero; one gap is filled per entry.
    for (int p = 4; p >= 2; --p) {
        QWidget *cell = findCell(Multiplicand, p);
        if (isShown(cell) && text(cell).isEmpty()) {
            setText(cell, QStringLiteral("0"));
            return;
        }
    }
}

void TfMain::Emr1Change(QObject *)
{
    if (text(Emr1).isEmpty())
        setText(Emr1, QStringLiteral("5"));
    FMultiplicand = multiplicandValue();
    const std::int32_t multiplier = engine::strToInt(str(text(Emr1)));
    const std::int32_t product = engine::sheetProductOrThrow(FMultiplicand, multiplier);
    FMultiplier = multiplier;
    FProduct = product;
    setText(LblShowAnswer, qs(engine::intToStr(FProduct)));
    GetAlgorithm(this, FMultiplier);
}

void TfMain::Emr1Exit(QObject *)
{
    if (text(Emr1).isEmpty()) {
        moveFocus(Emr1);
        return;
    }
    for (int p = 2; p <= engine::ProductCells; ++p)
        setShown(findCell(Product, p), false);
    moveFocus(Ep1);
}

void TfMain::ClearProduct()
{
    // Every product cell, not only those under the multiplicand: a digit
    // left in a cell beyond them would be read into the next typed product.
    for (int p = 1; p <= engine::ProductCells; ++p)
        setText(findCell(Product, p), QString());
    for (int p = 1; p <= engine::TensLabels; ++p) {
        QWidget *tens = findCell(CarriedTens, p);
        setText(tens, QStringLiteral("0"));
        setShown(tens, false);
    }
}

// ---------------------------------------------------------------------------
// Product

void TfMain::EpEnter(QObject *Sender)
{
    auto *cell = qobject_cast<QLineEdit *>(Sender);
    setEditColor(cell, Yellow);

    if (text(Emd1).isEmpty() || text(Emr1).isEmpty()) {
        if (text(Emd1).isEmpty())
            moveFocus(Emd1);
        if (text(Emr1).isEmpty())
            moveFocus(Emr1);
        return;
    }

    // The product is always that of the sheet as it stands: the units cell
    // starts it, and so does any product cell when the sheet has changed
    // since it was started.
    fillMultiplicandGaps();
    if (cell == Ep1 || !sheetAgrees()) {
        if (!startProduct())
            return;
    }
    const int p = positionOf(cell);
    if (p > productLength()) {
        moveFocus(Ep1);
        return;
    }
    for (int q = 1; q <= engine::ProductCells; ++q)
        setShown(findCell(Product, q), q <= productLength());
    m_columnInHand = p;

    FStepKind = stepKindOf(p);

    if (FStepKind != engine::StepKind::LastNumber) {
        if (auto *number = qobject_cast<QLineEdit *>(findCell(Multiplicand, p))) {
            Shape2->setFillColor(Lime);
            setShown(Shape2, true);
            FNumberText = str(text(number));
            setLeft(Shape2, number->x() - RingOffset);
            setBorderNone(number);
            setEditColor(number, Lime);
        }
    }
    showGuide();
}

void TfMain::fillMultiplicandGaps()
{
    // An empty cell between digits is a zero, as the multiplier cell's entry
    // makes it: the sheet then shows the multiplicand the product is of.
    bool digitToTheLeft = false;
    for (int p = engine::MultiplicandCells; p >= 1; --p) {
        QWidget *digit = findCell(Multiplicand, p);
        if (!text(digit).isEmpty())
            digitToTheLeft = true;
        else if (digitToTheLeft && isShown(digit))
            setText(digit, QStringLiteral("0"));
    }
}

bool TfMain::sheetAgrees() const
{
    QString digits;
    for (int p = engine::MultiplicandCells; p >= 1; --p)
        digits += text(findCell(Multiplicand, p));
    return m_productStarted && engine::tryStrToInt(str(digits)) == m_productOf.first
        && engine::tryStrToInt(str(text(Emr1))) == m_productOf.second;
}

bool TfMain::startProduct()
{
    // Empty cells left of the leftmost digit are not in use.
    for (int p = engine::MultiplicandCells; p >= 1; --p) {
        QWidget *digit = findCell(Multiplicand, p);
        if (!text(digit).isEmpty())
            break;
        setShown(digit, false);
    }
    std::int32_t multiplier = FMultiplier;
    std::int32_t product = 0;
    try {
        if (isChecked(OneDigit)) {
            FMultiplicand = multiplicandValue();
            multiplier = engine::strToInt(str(text(Emr1)));
        }
        product = engine::sheetProductOrThrow(FMultiplicand, multiplier);
    } catch (const std::exception &error) {
        // Nobody is held in a product row that has no product: the pupil is
        // told once and sent to the multiplier, which can mend it.
        showError(QString::fromUtf8(error.what()));
        moveFocus(Emr1);
        return false;
    }
    // A refused multiplier is not kept, as when it is typed.
    FMultiplier = multiplier;
    FProduct = product;
    m_productStarted = true;
    m_productOf = {FMultiplicand, FMultiplier};
    setText(LblShowAnswer, qs(engine::intToStr(FProduct)));
    setShown(LblShowAnswer, isChecked(MnuShowAnswer));
    // Cells past the product hold nothing: a digit left there from a
    // longer product, out of sight, would be read into the typed product.
    for (int p = productLength() + 1; p <= engine::ProductCells; ++p)
        setText(findCell(Product, p), QString());
    MemoAlgorithm->clearLines();
    GetAlgorithm(this, FMultiplier);
    return true;
}

void TfMain::showGuide()
{
    if (isChecked(GuideMe)) {
        setHeight(MemoGuideMe, GuideHeight);
        setShown(MemoGuideMe, true);
        setHeight(MemoAlgorithm, RuleHeightUnderGuide);
        GuideMeProc(this);
    } else {
        setShown(MemoGuideMe, false);
        setHeight(MemoAlgorithm, RuleHeightAlone);
    }
    setShown(MemoAlgorithm, isChecked(ShowRules));
}

void TfMain::EpChange(QObject *Sender)
{
    // The cell that changed, which need not be the focused one (a paste
    // from its context menu, a middle click).
    auto *cell = qobject_cast<QLineEdit *>(Sender);
    const std::int32_t value = engine::tryStrToInt(str(text(cell))).value_or(0);
    if (value < 0 || value > 9) {
        setText(cell, QString());
        return;
    }
    // A sheet changed behind the product's back starts the product again
    // before any digit is judged against it.
    if (!sheetAgrees()) {
        setText(cell, QString());
        if (QWidget *focused = activeControl(); focused && focused == findCell(Product, m_columnInHand))
            EpEnter(focused);
        return;
    }
    const std::int32_t typed = engine::tryStrToInt(typedProductText()).value_or(0);
    const int p = positionOf(cell);
    if (str(text(cell)) != productDigitAt(p)) {
        setText(cell, QString());
        return;
    }
    if (cell != activeControl()) {
        // A right digit for another column stays; the column in hand stays in hand.
        if (typed == FProduct)
            CheckAnswerComplete(typed);
        return;
    }
    QWidget *next = findCell(Product, p + 1);
    if (next && isShown(next)) {
        CarryTens();
        moveFocus(next);
    } else {
        CheckAnswerComplete(typed);
    }
}

void TfMain::EpExit(QObject *Sender)
{
    auto *cell = qobject_cast<QLineEdit *>(Sender);
    setEditColor(cell, windowColor());
    m_columnInHand = 0;
    // Only the pupil is held in an empty cell; the program's own moves go through.
    if (text(cell).isEmpty() && !focusMovedByProgram())
        moveFocus(cell);
}

void TfMain::CarryTens()
{
    const int p = currentPosition();
    int number = 0;
    int neighbour = 0;
    int carried = 0;
    if (FStepKind == engine::StepKind::FirstNumber || FStepKind == engine::StepKind::MiddleNumber)
        number = digitOf(findCell(Multiplicand, p));
    if (FStepKind == engine::StepKind::MiddleNumber) {
        neighbour = digitOf(findCell(Multiplicand, p - 1));
        const QString tens = text(findCell(CarriedTens, p - 1));
        carried = tens.isEmpty() ? 0 : digitOf(findCell(CarriedTens, p - 1));
    }
    if (const auto value = engine::columnValue(FMultiplier, FStepKind, number, neighbour, carried))
        ShowCarriedTens(*value);
    if (p >= 2) {
        if (QWidget *taken = findCell(CarriedTens, p - 1))
            setText(taken, QString());
    }
}

void TfMain::ShowCarriedTens(std::int32_t value)
{
    QWidget *tens = findCell(CarriedTens, currentPosition());
    if (!tens)
        return;
    const std::string digits = engine::intToStr(value);
    if (digits.size() > 1) {
        setText(tens, qs(digits.substr(0, 1)));
        setShown(tens, true);
    } else {
        setText(tens, QStringLiteral("0"));
        setShown(tens, false);
    }
}

// ---------------------------------------------------------------------------
// Rule panel and step guide

void TfMain::GetAlgorithm(QObject *, std::int32_t multiplier)
{
    MemoGuideMe->clearLines();
    MemoAlgorithm->clearLines();
    QStringList rule;
    for (const std::string_view line : guide::ruleLines(multiplier))
        rule << QString::fromLatin1(line.data(), qsizetype(line.size()));
    MemoAlgorithm->appendLines(rule);
}

void TfMain::GuideMeProc(QObject *)
{
    if (const auto sentence = guide::guideSentence(FMultiplier, FStepKind, FNumberText))
        ShowClearAndAdd(*sentence);
}

void TfMain::ShowClearAndAdd(std::string text)
{
    setShown(Shape2, true);
    MemoGuideMe->clearLines();
    MemoGuideMe->appendLine(qs(text));
    // Screen readers hear the new sentence without having to go to the memo.
    MemoGuideMe->setAccessibleDescription(qs(text));
    QAccessibleEvent changed(MemoGuideMe, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

// ---------------------------------------------------------------------------
// Completion

void TfMain::CheckAnswerComplete(std::int32_t typed)
{
    if (typed != FProduct)
        return;
    ++FSolvedCount;
    m_columnInHand = 0;
    for (int p = 1; p <= engine::TensLabels; ++p)
        setShown(findCell(CarriedTens, p), false);
    setShown(Shape2, false);
    setShown(MemoGuideMe, false);
    setHeight(MemoAlgorithm, RuleHeightAlone);
    if (FSolvedCount >= FOfferAfter)
        OfferGames(this);
}

void TfMain::OfferGames(QObject *)
{
    showMessage(QStringLiteral("Very Good!"));
    ClearAllFields();
}

void TfMain::ClearAllFields()
{
    for (int p = 1; p <= engine::MultiplicandCells; ++p)
        setText(findCell(Multiplicand, p), QString());
    setText(Emr1, QString());
    ClearProduct();
    // Every exercise starts from the same sheet: a short multiplicand must
    // not lock out a longer one next time.
    for (int p = 1; p <= engine::MultiplicandCells; ++p) {
        auto *cell = qobject_cast<QLineEdit *>(findCell(Multiplicand, p));
        setShown(cell, true);
        restoreEditDefault(cell);
    }
    moveFocus(Emd4);
    setText(LblShowAnswer, QString());
}
