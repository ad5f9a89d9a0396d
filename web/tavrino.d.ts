// The module's loader as emscripten writes it into tavrino.js (-sMODULARIZE
// -sEXPORT_NAME=loadTavrino): a global of the page or worker that loads the script. Each
// function of the module gives plain objects; docs/WEB.md lists them.

interface TavrinoModule {
  setDecimalSeparator(separator: string): void;
  calculate(fields: Record<string, string>): unknown;
  findSizes(fields: Record<string, string>): unknown;
  [name: string]: (argument?: any) => any;
}

declare function loadTavrino(): Promise<TavrinoModule>;
