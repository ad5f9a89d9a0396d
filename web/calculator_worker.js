// The calculator's module in a worker of its own: its compile and every calculation run off the
// page's main thread, so that typing and scrolling never wait for them. Says {ready: true} or
// {failed: true} once the module is loaded, then answers each {id, name, argument} with
// {id, outcome}: what the module's function of that name returned.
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

addEventListener("message", async ({ data: { id, name, argument } }) => {
  const core = await loaded;
  postMessage({ id, outcome: core[name](argument) });
});
