// The calculator's module in its worker (calculator_worker.js), as one async function per
// function of the module the page calls. The page never names a function of the module by a
// string: each request is a message of the kind web/core_requests.d.ts lists.
"use strict";

/**
 * What a function of the module returns: its value, or the message of the error that ended it
 * (a size that cannot be read, or an error nobody expected).
 * @template T
 * @typedef {{value: T} | {error: string}} Outcome
 */

/**
 * Starts the module's worker: `ready` once the module is loaded, `failed` if the worker's script
 * or the module could not be loaded.
 * @param {{ready: () => void, failed: () => void}} on
 */
function startCore(on) {
  const worker = new Worker("calculator_worker.js");
  let calls = 0;
  /** @type {Map<number, (outcome: any) => void>} */
  const answers = new Map();
  worker.addEventListener("message", ({ data }) => {
    if (data.ready) on.ready();
    else if (data.failed) on.failed();
    else {
      const reply = /** @type {CoreReply} */ (data);
      answers.get(reply.id)?.(reply.outcome);
      answers.delete(reply.id);
    }
  });
  worker.addEventListener("error", on.failed);

  /**
   * @param {CoreRequest} request
   * @returns {Promise<any>}
   */
  function ask(request) {
    return new Promise((resolve) => {
      answers.set(request.id, resolve);
      worker.postMessage(request);
    });
  }

  return {
    /**
     * The comparison of the form's fields by name (std, cmp, cmp2, cmp3, pressure, loadtable,
     * speed, dist, litres, wheel, newwheel, clearance, vehicle) as typed.
     * @param {Object<string, string>} fields
     * @returns {Promise<Outcome<Comparison>>}
     */
    calculate: (fields) => ask({ id: ++calls, type: "calculate", fields }),
    /**
     * The inch-up table for the standard tyre, the placard pressure and the load table as typed
     * (std, pressure, loadtable).
     * @param {Object<string, string>} fields
     * @returns {Promise<Outcome<Found>>}
     */
    findSizes: (fields) => ask({ id: ++calls, type: "findSizes", fields }),
    stop: () => worker.terminate(),
  };
}
