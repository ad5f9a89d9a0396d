// The calculator's module in a worker of its own: its compile and every calculation run off the
// page's main thread, so that typing and scrolling never wait for them. Says {ready: true} or
// {failed: true} once the module is loaded, then answers each request (web/core_requests.d.ts)
// with {id, outcome}: what the module's function of the request's kind returned.
"use strict";

importScripts("tavrino.js");

const loaded = loadTavrino().then((core) => {
  // The address and the fields read the same everywhere: "." is the decimal point.
  core.setDecimalSeparator(".");
  return core;
});
loaded.then(
  () => postMessage({ ready: true }),
  () => postMessage({ failed: true }),
);

/**
 * @param {TavrinoModule} core
 * @param {CoreRequest} request
 */
function answer(core, request) {
  switch (request.type) {
    case "calculate":
      return core.calculate(request.fields);
    case "findSizes":
      return core.findSizes(request.fields);
  }
}

addEventListener("message", async ({ data }) => {
  const request = /** @type {CoreRequest} */ (data);
  const core = await loaded;
  /** @type {CoreReply} */
  const reply = { id: request.id, outcome: answer(core, request) };
  postMessage(reply);
});
