#pragma once

#include "platform/PictureCodec.h"
#include "platform/widgets/Node.h"

#include <QColor>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector3D>

// Every property a proxy reports, in Qt's types and named as in the state dump. A property that the
// node's kind lacks keeps its empty value, and a default snapshot is what a destroyed node reads as.
struct NodeSnapshot {
    bool valid = false;
    QString id;
    QString kind;
    QString name;
    bool active = false;
    QSizeF size{0, 0};
    QVector3D position;
    QVector3D scale;
    QString text;
    QString placeholder;
    QColor color;
    bool interactable = false;
    QString state;
    // The Panel's state as the QML draws it: on screen, whether to animate towards it, a selected title,
    // and which of the three lists the slide container shows (0 to 2).
    bool shown = false;
    bool animated = true;
    bool selected = false;
    int listInView = 0;
    QStringList triggers;
    QString picture;
    // Told apart by identity: another picture of the same name may have other pixels.
    PictureRef pictureRef;
    QStringList options;
    int value = 0;
    bool isOn = false;
    double alpha = 0;
};

NodeSnapshot SnapshotOf(const Node& node);
