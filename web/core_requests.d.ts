// What the calculator page asks the module's worker (web/core_client.js sends,
// web/calculator_worker.js answers): one kind of message per function of the module, so that
// both ends are checked against the same list.

type CoreRequest =
  | { id: number; type: "calculate"; fields: Record<string, string> }
  | { id: number; type: "findSizes"; fields: Record<string, string> };

/** The worker's answer to a request: what the module's function gave. */
interface CoreReply {
  id: number;
  outcome: unknown;
}
