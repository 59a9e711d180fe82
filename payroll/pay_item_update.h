#pragma once
// The shipped pay items reach a data folder made by an earlier version. Every
// shipped item carries the revision of the shipped table in field 4; when the
// register's own items (all but the operator's 700 to 849) carry only
// earlier ones, the shipped table is laid into the folder as the update
// "F31R0.DA3", which MergeShippedPayItems then merges, keeping the
// operator's items. A shipped table never goes back to an earlier revision,
// so workstations of two versions on one folder do not undo each other.
namespace tv {

// True when the update was laid in. Nothing is done for a folder without
// items (the shipped register or its backup fill it first), nor when the
// shipped table cannot be read. The copy is whole before it takes the name
// "F31R0.DA3".
bool LayInShippedPayItems();

}  // namespace tv
