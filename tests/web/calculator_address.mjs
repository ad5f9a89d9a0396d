// The calculator's address for a set of its fields, and the comparison the README works through.
export const query = (set) => "?" + new URLSearchParams(Object.entries(set)).toString();

export const workedExample = {
  std: "195/65R15",
  cmp: "205/55R16",
  speed: "100",
  dist: "1000",
  litres: "40",
};
