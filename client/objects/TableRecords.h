#pragma once
// TODO(moved): the table's reading rules live in net/TableRecords.h; this name stays only until
// the table screen's files include that header themselves.
#include "net/TableRecords.h"
