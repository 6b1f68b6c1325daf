// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/forecast/ForecastInputs.h"
#include "core/forecast/SystemSearch.h"
#include "core/model/SignCode.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class SearchRunner;
class SuggestTable;

// "Föreslå tecken": the stake and what to search for, the 13 matches with the player's signs,
// "Behåll" for those that keep their code, and the suggestion once "Sök" has found it, beside
// what the player's own signs are worth. The search runs off the window's thread; "Avbryt"
// stops it and leaves everything as before it, and so does closing the dialog. "Använd
// förslaget" closes it with the suggestion; "Stäng" with nothing.
class SuggestDialog : public QDialog {
    Q_OBJECT

public:
    SuggestDialog(const trivane::ForecastInputs& inputs, const trivane::SignCodeRow& current,
                  QWidget* parent = nullptr);
    ~SuggestDialog() override;

    // Opens the dialog over `parent`; the suggestion the player chose to use, nullopt after
    // "Stäng".
    static std::optional<trivane::SignCodeRow> ask(QWidget* parent,
                                                   const trivane::ForecastInputs& inputs,
                                                   const trivane::SignCodeRow& current);
    // For tests: while set, `onOpen` runs as soon as the dialog stands open, inside its modal
    // loop, to play the player's part there.
    static void setTestHook(std::function<void(SuggestDialog&)> onOpen);

    // How many threads "Sök" searches on; every core unless a test says otherwise.
    void setThreads(int threads) { m_threads = threads; }
    // Whether a search is under way.
    bool isSearching() const;
    // The suggestion found, once a search has ended.
    const std::optional<trivane::SearchResult>& result() const { return m_result; }
    QCheckBox* keepBox(int match) const;

    void done(int result) override;

private slots:
    void onSearchClicked();
    void onCancelClicked();
    void onUseClicked();
    void onRequestChanged();

private:
    trivane::SearchRequest request() const;
    void onProgressed(const trivane::SearchProgress& progress);
    void onFinished(const std::optional<trivane::SearchResult>& result);
    QString worthBlock(const char* whose, const trivane::SignCodeRow& codes,
                       const std::optional<trivane::PayoutForecast>& forecast) const;
    void render();

    trivane::ForecastInputs m_inputs;
    trivane::SignCodeRow m_current;
    std::optional<trivane::PayoutForecast> m_currentWorth;
    std::optional<trivane::SearchResult> m_result;
    std::optional<trivane::SearchProgress> m_progressSeen;
    int m_threads = 1;

    QComboBox* m_stakes = nullptr;
    QComboBox* m_goals = nullptr;
    SuggestTable* m_table = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_line = nullptr;
    QLabel* m_yours = nullptr;
    QLabel* m_suggested = nullptr;
    QPushButton* m_search = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_use = nullptr;
    QPushButton* m_close = nullptr;
    SearchRunner* m_runner = nullptr;
};
