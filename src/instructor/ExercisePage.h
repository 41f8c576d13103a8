#pragma once

#include <QWidget>

#include "exercise/Exercise.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableWidget;

// An exercise file opened, checked and run from the window: its problems
// with line and column, its injects and expectations as they happen. The
// page says what the instructor asks for; the window decides and tells the
// page what to show.
class ExercisePage : public QWidget
{
    Q_OBJECT
public:
    // Which of run, pause and stop the instructor may use.
    enum class RunState { NothingToRun, Ready, Running };

    explicit ExercisePage(QWidget *parent = nullptr);

    void showExercise(const Exercise &exercise);
    void showProblems(const QStringList &problems);
    void markInject(int index, const QString &state);
    // An expectation's line: who met it so far.
    // When the exercise ends: what was not met by then is missed.
    void markUnmetMissed();
    void markExpectation(const QString &id, const QString &state);
    // The run can no longer be as written (an inject was given up); empty hides it.
    void showWarning(const QString &text);
    void clear();
    void showFile(const QString &path);
    void setRunState(RunState state);
    // From 0 (not begun) to 1 (the exercise's whole duration).
    void setProgress(double fraction);
    // The speed the instructor chose: exercise seconds per second.
    double speed() const;
    // As the pause button does (the menu's and F6's way in).
    void togglePause();

signals:
    void openRequested();
    void checkRequested();
    void runRequested();
    void pauseToggled(bool paused);
    void stopRequested();
    void partnerToggled(bool on);

private:
    QPushButton *m_openButton;
    QPushButton *m_checkButton;
    QPushButton *m_runButton;
    QPushButton *m_pauseButton;
    QPushButton *m_stopButton;
    QDoubleSpinBox *m_speedBox;
    QCheckBox *m_partnerBox;
    QLabel *m_fileLabel;
    QLabel *m_warning;
    QListWidget *m_problems;
    QProgressBar *m_progress;
    QTableWidget *m_injects;
    QTableWidget *m_expectations;
};
