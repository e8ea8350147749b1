// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form.h"
#include "worksheet.h"

#include <cstdint>
#include <string>
#include <utility>

class QAction;
class QLabel;
class QLineEdit;

namespace ui {
class Memo;
class Shape;
}

// The main window. It owns the work sheet and the exercise, and its event
// handlers are the tutor's behaviour, each one the steps of what it does.
class TfMain : public ui::Form
{
    Q_OBJECT
public:
    explicit TfMain(QWidget *parent = nullptr);

    // Window and menu
    void FormCreate(QObject *Sender);
    void MenuItem1Click(QObject *Sender);
    void MenuItem2Click(QObject *Sender);
    void MnuAboutClick(QObject *Sender);
    void MenuItem4Click(QObject *Sender);
    void MnuShowAnswerClick(QObject *Sender);
    void GuideMeClick(QObject *Sender);

    // Multiplicand and multiplier
    void EmdChange(QObject *Sender);
    void Emd1Exit(QObject *Sender);
    void Emr1Enter(QObject *Sender);
    void Emr1Change(QObject *Sender);
    void Emr1Exit(QObject *Sender);
    void ClearProduct();

    // Product
    void EpEnter(QObject *Sender);
    void EpChange(QObject *Sender);
    void EpExit(QObject *Sender);

    // Rule panel, step guide, completion
    void GetAlgorithm(QObject *Sender, std::int32_t multiplier);
    void GuideMeProc(QObject *Sender);
    void ShowClearAndAdd(std::string text);
    void OfferGames(QObject *Sender);
    void ClearAllFields();
    bool EvenNumber(std::uint8_t n) const;

    // The exercise, as far as it is not in the cells
    std::int32_t multiplicand() const { return FMultiplicand; }
    std::int32_t multiplier() const { return FMultiplier; }
    std::int32_t product() const { return FProduct; }
    engine::StepKind stepKind() const { return FStepKind; }
    const std::string &numberText() const { return FNumberText; }
    std::int32_t solvedCount() const { return FSolvedCount; }
    std::int32_t offerAfter() const { return FOfferAfter; }

    // The work sheet's shared operations
    QWidget *findCell(const QString &prefix, int position) const;
    int positionOf(const QObject *cell) const;
    int currentPosition() const;
    std::int32_t digitOf(const QObject *cell) const;
    std::int32_t multiplicandValue() const;
    std::string typedProductText() const;
    int productLength() const;
    std::string productDigitAt(int position) const;
    int digitsInUse() const;
    engine::StepKind stepKindOf(int position) const;

private:
    Handler handler(const char *name);
    void CarryTens();
    void ShowCarriedTens(std::int32_t value);
    void CheckAnswerComplete(std::int32_t typed);
    void fillMultiplicandGaps();
    bool sheetAgrees() const;
    // Takes the exercise values from the sheet for a new product; false
    // when the sheet cannot be read, after telling the pupil.
    bool startProduct();
    // Lays out the step guide and the rule and writes the guide's sentence.
    void showGuide();

    std::int32_t FMultiplicand = 0;
    std::int32_t FMultiplier = 0;
    std::int32_t FProduct = 0;
    std::int32_t FSolvedCount = 0;
    std::int32_t FOfferAfter = 0;
    engine::StepKind FStepKind = engine::StepKind::FirstNumber; // set before it is first read
    std::string FNumberText;
    // The position of the product cell being worked on; 0 when none is.
    int m_columnInHand = 0;
    // The multiplicand and multiplier of the product row, as read when it was started.
    bool m_productStarted = false;
    std::pair<std::int32_t, std::int32_t> m_productOf;

    // Components addressed by name rather than by family and position
    QLineEdit *Emd1 = nullptr;
    QLineEdit *Emd4 = nullptr;
    QLineEdit *Emr1 = nullptr;
    QLineEdit *Ep1 = nullptr;
    QLabel *LblShowAnswer = nullptr;
    ui::Shape *Shape2 = nullptr;
    ui::Memo *MemoGuideMe = nullptr;
    ui::Memo *MemoAlgorithm = nullptr;
    QAction *MnuShowAnswer = nullptr;
    QAction *OneDigit = nullptr;
    QAction *GuideMe = nullptr;
    QAction *ShowRules = nullptr;
};
