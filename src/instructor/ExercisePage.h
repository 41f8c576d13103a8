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
// with line and column, its injects and expectations as they happen.
class ExercisePage : public QWidget
{
    Q_OBJECT
public:
    explicit ExercisePage(QWidget *parent = nullptr);

    void showExercise(const Exercise &exercise);
    void showProblems(const QStringList &problems);
    void markInject(int index, const QString &state);
    // An expectation's line: who met it so far.
    // When the exercise ends: what was not met by then is missed.
    void markUnmetMissed();
    void markExpectation(const QString &id, const QString &state);
    void clear();

    QPushButton *openButton;
    QPushButton *checkButton;
    QPushButton *runButton;
    QPushButton *pauseButton;
    QPushButton *stopButton;
    QDoubleSpinBox *speedBox;
    QCheckBox *partnerBox;
    QLabel *fileLabel;
    QListWidget *problems;
    QProgressBar *progress;
    QTableWidget *injects;
    QTableWidget *expectations;
};
