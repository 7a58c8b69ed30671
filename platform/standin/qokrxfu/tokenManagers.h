// The stand-in's token managers. A test may set a manager's status, or give it a table with another first token and a
// ring of freed ones; each test starts at the first token of the range, without a ring.
//
// Their locks are journaled as the services "lockSessions", "lockWriters" and "lockDialogs", which a script can make
// fail, and "unlockSessions" and so on. A lock that is left held is a fault, and so is a breach of the locks' order.
#pragma once

namespace nStandIn {

/// Closes whatever a token still stands for, as the host would, and makes the managers anew.
void resetTokenManagers();

} // namespace nStandIn
