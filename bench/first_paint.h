#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

// Ends the event loop when the window it watches has painted itself once: the end of a start-up
// measured as a whole process.
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return false;
    }
};
