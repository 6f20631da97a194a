/*
 * Asks questions in a fixed-size window of three buttons, whose answer is both returned and left
 * in SharedState::LastAnswer. MessageAsker shows modal notices and confirmations in standard
 * boxes, and also shows notices and questions without waiting. Notices that come while the notice
 * box is visible are folded into it as extra lines. Questions wait in questions_, and only the
 * front one has a window in question_. That window's finished signal removes the question, hands
 * the answer to each callback and shows the next one.
 */
#include "shell/MessageWindow.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <algorithm>

#include "controls/ControlFaces.h"
#include "core/SharedState.h"

namespace {
constexpr int Cancel = 0;
constexpr int Ok = 1;
constexpr int No = 2;

// Plain text, so any markup in the message is shown literally.
std::unique_ptr<QMessageBox> noticeBox(const std::string& text) {
    auto box =
        std::make_unique<QMessageBox>(QMessageBox::Information, "Zuziv SoundEditor", QString::fromStdString(text));
    box->setTextFormat(Qt::PlainText);
    return box;
}
}

MessageWindow::MessageWindow(const std::string& text) : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle("Zuziv SoundEditor");
    setFixedSize(327, 88);
    setModal(true);

    Label = new QLabel(this);
    Label->setGeometry(7, 5, 316, 48);
    Label->setFont(ControlFaces::TextFont(12));
    Label->setAlignment(Qt::AlignCenter);
    Label->setWordWrap(true);
    Label->setTextFormat(Qt::PlainText);
    Label->setText(QString::fromStdString(text));

    const struct {
        int answer;
        const char* caption;
        int left;
    } buttons[] = {{Cancel, "&Cancel", 43}, {No, "&NO", 130}, {Ok, "&OK", 217}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(b.caption, this);
        button->setGeometry(b.left, 59, 75, 20);
        button->setFont(ControlFaces::TextFont(11));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, answer = b.answer] { cmdOK_Action(answer); });
        cmdOK[static_cast<std::size_t>(b.answer)] = button;
    }
    cmdOK[Ok]->setDefault(true);
}

void MessageWindow::cmdOK_Action(int index) {
    SharedState::LastAnswer = index;
    done(index);
}

void MessageWindow::reject() {
    // No button was pressed: no earlier answer may stand.
    SharedState::LastAnswer = Cancel;
    done(Cancel);
}

int MessageWindow::Ask(const std::string& text) {
    MessageWindow window(text);
    const int answer = window.exec();
    SharedState::LastAnswer = answer;
    return answer;
}

MessageAsker::MessageAsker() = default;
MessageAsker::~MessageAsker() = default;

void MessageAsker::Notice(const std::string& text) { noticeBox(text)->exec(); }

bool MessageAsker::Confirm(const std::string& text) {
    QMessageBox box(QMessageBox::Question, QString(), QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

// A box the user has closed still exists but does not count; the next notice replaces it.
QMessageBox* MessageAsker::NoticeShown() const { return notice_ && notice_->isVisible() ? notice_.get() : nullptr; }

void MessageAsker::NoticeWithoutWaiting(const std::string& text) {
    // With no box up, the old box is destroyed by the assignment and the folded lines start empty.
    if (!NoticeShown()) {
        folded_.clear();
        notice_ = noticeBox(text);
        notice_->setWindowModality(Qt::NonModal);
    }
    // A repeated text, or a ninth distinct one once 8 are folded, returns without changing the
    // box.
    if (std::find(folded_.begin(), folded_.end(), text) != folded_.end() || folded_.size() >= FoldedLines) return;
    folded_.push_back(text);
    QStringList lines;
    for (const std::string& line : folded_) lines << QString::fromStdString(line);
    // Folded texts become lines in arrival order, e.g. "A" then "B" shows "A\nB".
    notice_->setText(lines.join('\n'));
    notice_->show();
}

// Only the last queued question is compared: A, A gives one entry with two callbacks, while A, B,
// A gives three entries.
void MessageAsker::AskWithoutWaiting(const std::string& text, std::function<void(int)> answered) {
    // The same question again joins the one asked last.
    if (!questions_.empty() && questions_.back().text == text) {
        questions_.back().answered.push_back(std::move(answered));
        return;
    }
    questions_.push_back({text, {std::move(answered)}});
    // A non-null question_ means a window is up; this one then waits its turn.
    if (!question_) askNext();
}

void MessageAsker::askNext() {
    if (questions_.empty()) return;
    question_ = std::make_unique<MessageWindow>(questions_.front().text);
    question_->setModal(false);
    QObject::connect(question_.get(), &QDialog::finished, question_.get(), [this](int answer) {
        // The front entry is the one on screen, since askNext builds windows only from the front.
        Question asked = std::move(questions_.front());
        questions_.pop_front();
        // Not here: this runs inside the window's own signal.
        question_.release()->deleteLater();
        // Every callback of the question gets the same answer, in the order they were added.
        for (const auto& answered : asked.answered) answered(answer);
        // An answer may have asked the next question already.
        if (!question_) askNext();
    });
    question_->show();
}
