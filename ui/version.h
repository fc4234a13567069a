// The program's version, in one place: the version resource, the About box
// and the Windows package (scripts/package reads the three numbers here).
#pragma once

#define QIV_VERSION_MAJOR 2
#define QIV_VERSION_MINOR 6
#define QIV_VERSION_PATCH 4

#define QIV_VERSION_STRING_(x) #x
#define QIV_VERSION_STRING(x) QIV_VERSION_STRING_(x)
// "2.6.4"
#define QIV_VERSION_TEXT \
  QIV_VERSION_STRING(QIV_VERSION_MAJOR) "." QIV_VERSION_STRING(QIV_VERSION_MINOR) "." QIV_VERSION_STRING(QIV_VERSION_PATCH)
