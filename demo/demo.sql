-- Demo inventory for Talvenor: a synthetic but realistic greenhouse-gas inventory.
--
-- talvenor-mkdb runs this script into an in-memory SQLite database and writes every
-- table that is left at the end into Talvenor.mdb. Everything is computed from fixed
-- lists with deterministic arithmetic, so every build gives the same file. Helper
-- tables are named tmp_* and dropped at the end.
--
-- Declared types are the ones the writer maps: INTEGER (32-bit), SMALLINT, DOUBLE,
-- VARCHAR(n).
--
-- What it holds, for trying the program out:
--   * 40 parties; Bulgaria and Poland (base year 1988), Hungary (1985-87), Romania (1989)
--     and Slovenia (1986) report the years from their base year, all others from 1990;
--     "Türkiye" has a non-ASCII letter.
--   * Submissions 2019 to 2023, one "Latest submission value" source per party and year,
--     versions 1 to 3, with the values of version 1 kept as "Original submission value"
--     where a party resubmitted. Iceland's 2021 submission has no version number.
--     Australia, Canada, Japan, the United States and New Zealand (until 2020) report
--     energy on a GCV basis.
--   * The latest submission holds every reported variable; the earlier ones a few
--     headline variables (energy CO2, 1.A CO2 of liquid, solid and gaseous fuels, the CO2
--     implied emission factors of liquid and gaseous fuels, dairy cattle CH4, solid waste
--     CH4, the documentation texts).
--   * Implied emission factors of the five main fuel types in 1.A to 1.A.4 (matched
--     through the fuel itself) and of gasoline, diesel oil, LPG and natural gas in 1.A.3
--     (matched through the parent fuel type); livestock and cement factors that are not.
--   * Gases CO2, CH4, N2O, HFC-134a, SF6 with GWPs and NMVOC without.
--   * Clinker and ammonia production have "NO UNIT"; clinker is stored in kt by most
--     parties and in t by a few.
--   * Units convert both ways (kt, t, Gg, Mt, kg; TJ, PJ; t/TJ, kg/TJ, g/GJ; kha, ha;
--     kt and Mt CO2 eq); kt -> kg has multiplier 0.
--   * Records hold numbers, notation keys alone (NE, IE, NO), both ("C" with its value,
--     "NA" with 0), zeros, negative numbers (forest land) and texts.
--   * Inventory year "Base year" is in the list but holds no records.

------------------------------------------------------------------------------------
-- Schema
------------------------------------------------------------------------------------

CREATE TABLE Party (
    id INTEGER PRIMARY KEY,
    isocode VARCHAR(3),
    name VARCHAR(100),
    base_year_fccc VARCHAR(10));

CREATE TABLE Inv_year (
    id INTEGER PRIMARY KEY,
    year VARCHAR(10));

CREATE TABLE Infosource (
    id INTEGER PRIMARY KEY,
    party_id INTEGER,
    submission_year VARCHAR(4),
    version_no VARCHAR(10),
    INFOSOURCE_TYPE VARCHAR(50),
    CV_ENERGY_REFERENCE_APPROACH VARCHAR(10));

CREATE TABLE Dimension (
    ID INTEGER PRIMARY KEY,
    Name VARCHAR(50));

CREATE TABLE DimensionInstance (
    ID INTEGER PRIMARY KEY,
    Dimension_ID INTEGER,
    name VARCHAR(150),
    DIM_INST_UID VARCHAR(38),
    DIM_INST_ID INTEGER,
    GWP DOUBLE);

CREATE TABLE NavigationTree (
    TreenodeID INTEGER PRIMARY KEY,
    parentID INTEGER,
    "Order" INTEGER,
    DIMENSIONINSTANCEUID VARCHAR(38),
    prefix VARCHAR(20),
    TYPE SMALLINT);

CREATE TABLE Unit (
    ID INTEGER PRIMARY KEY,
    Name VARCHAR(30),
    Type VARCHAR(30));

CREATE TABLE UNIT_CONVERSION (
    UNIT_ID_FROM_UNIT INTEGER,
    UNIT_ID INTEGER,
    MULTIPLIER DOUBLE);

CREATE TABLE Variable (
    ID INTEGER PRIMARY KEY,
    Name VARCHAR(255),
    CAT_ID INTEGER,
    CLS_ID INTEGER,
    GAS_ID INTEGER,
    MEASURE_ID INTEGER,
    PAR_ID INTEGER,
    AWMS_ID INTEGER,
    UNIT_ID INTEGER,
    VALUE_TYPE VARCHAR(20),
    VARIABLE_TYPE VARCHAR(20));

CREATE TABLE Record (
    id INTEGER PRIMARY KEY,
    infosource_id INTEGER,
    inv_year_id INTEGER,
    variable_id INTEGER,
    unit_id INTEGER,
    num_value DOUBLE,
    String_value VARCHAR(255),
    NK VARCHAR(10),
    Method VARCHAR(20),
    EF_used VARCHAR(20));

------------------------------------------------------------------------------------
-- Parties
------------------------------------------------------------------------------------

-- size: rough scale of national energy use; trend: relative change 1990 to 2021;
-- cv: calorific basis of the energy data (NZ changed to NCV with its 2021 submission).
-- Ids are not in name order on purpose: every list orders by name.
CREATE TABLE tmp_party (id INTEGER, iso TEXT, name TEXT, base TEXT, size REAL, trend REAL, cv TEXT);
INSERT INTO tmp_party VALUES
    (17, 'AUS', 'Australia',                1990,  18.0,  0.25, 'GCV'),
    (3,  'AUT', 'Austria',                  1990,   3.4,  0.05, 'NCV'),
    (28, 'BLR', 'Belarus',                  1990,   4.6, -0.45, 'NCV'),
    (9,  'BEL', 'Belgium',                  1990,   5.8, -0.15, 'NCV'),
    (1,  'BGR', 'Bulgaria',                 '1988', 3.1, -0.45, 'NCV'),
    (22, 'CAN', 'Canada',                   1990,  24.0,  0.18, 'GCV'),
    (35, 'HRV', 'Croatia',                  1990,   1.2, -0.20, 'NCV'),
    (40, 'CYP', 'Cyprus',                   1990,   0.4,  0.50, 'NCV'),
    (12, 'CZE', 'Czechia',                  1990,   6.2, -0.35, 'NCV'),
    (5,  'DNK', 'Denmark',                  1990,   2.7, -0.40, 'NCV'),
    (31, 'EST', 'Estonia',                  1990,   0.9, -0.55, 'NCV'),
    (14, 'FIN', 'Finland',                  1990,   3.8, -0.25, 'NCV'),
    (2,  'FRA', 'France',                   1990,  16.0, -0.20, 'NCV'),
    (8,  'DEU', 'Germany',                  1990,  32.0, -0.35, 'NCV'),
    (26, 'GRC', 'Greece',                   1990,   3.6, -0.10, 'NCV'),
    (6,  'HUN', 'Hungary',                  '1985-87', 2.7, -0.30, 'NCV'),
    (37, 'ISL', 'Iceland',                  1990,   0.3,  0.15, 'NCV'),
    (19, 'IRL', 'Ireland',                  1990,   1.7,  0.10, 'NCV'),
    (11, 'ITA', 'Italy',                    1990,  17.0, -0.15, 'NCV'),
    (21, 'JPN', 'Japan',                    1990,  42.0, -0.05, 'GCV'),
    (33, 'LVA', 'Latvia',                   1990,   0.8, -0.55, 'NCV'),
    (30, 'LTU', 'Lithuania',                1990,   1.1, -0.55, 'NCV'),
    (38, 'LUX', 'Luxembourg',               1990,   0.5,  0.00, 'NCV'),
    (39, 'MLT', 'Malta',                    1990,   0.2,  0.05, 'NCV'),
    (15, 'NLD', 'Netherlands',              1990,   8.8, -0.15, 'NCV'),
    (24, 'NZL', 'New Zealand',              1990,   2.0,  0.20, 'GCV'),
    (20, 'NOR', 'Norway',                   1990,   2.9,  0.05, 'NCV'),
    (4,  'POL', 'Poland',                   '1988', 13.0, -0.25, 'NCV'),
    (16, 'PRT', 'Portugal',                 1990,   2.5,  0.15, 'NCV'),
    (7,  'ROU', 'Romania',                  '1989', 6.8, -0.55, 'NCV'),
    (23, 'RUS', 'Russian Federation',       1990,  60.0, -0.30, 'NCV'),
    (34, 'SVK', 'Slovakia',                 1990,   2.0, -0.40, 'NCV'),
    (10, 'SVN', 'Slovenia',                 '1986', 0.8, -0.05, 'NCV'),
    (13, 'ESP', 'Spain',                    1990,  12.0,  0.20, 'NCV'),
    (18, 'SWE', 'Sweden',                   1990,   4.9, -0.30, 'NCV'),
    (27, 'CHE', 'Switzerland',              1990,   2.8, -0.20, 'NCV'),
    (25, 'TUR', 'Türkiye',                  1990,  15.0,  1.30, 'NCV'),
    (29, 'UKR', 'Ukraine',                  1990,  18.0, -0.60, 'NCV'),
    (32, 'GBR', 'United Kingdom of Great Britain and Northern Ireland', 1990, 19.0, -0.45, 'NCV'),
    (36, 'USA', 'United States of America', 1990, 100.0,  0.02, 'GCV');

INSERT INTO Party (id, isocode, name, base_year_fccc)
SELECT id, iso, name, CAST(base AS TEXT) FROM tmp_party;

------------------------------------------------------------------------------------
-- Inventory years and submissions
------------------------------------------------------------------------------------

-- Submissions 2019 to 2023; each covers 1990 up to two years before its own year.
CREATE TABLE tmp_subm (s INTEGER);
INSERT INTO tmp_subm VALUES (2019), (2020), (2021), (2022), (2023);

-- yn: the calendar year used to compute values (the middle year for "1985-87").
CREATE TABLE tmp_year (id INTEGER, year TEXT, yn INTEGER);
WITH RECURSIVE y(n) AS (SELECT 1990 UNION ALL SELECT n + 1 FROM y WHERE n < 2021)
INSERT INTO tmp_year SELECT n - 1989, CAST(n AS TEXT), n FROM y;
INSERT INTO tmp_year VALUES
    (33, '1985-87', 1986), (34, '1986', 1986), (35, '1988', 1988), (36, '1989', 1989),
    (37, 'Base year', NULL);

INSERT INTO Inv_year (id, year) SELECT id, year FROM tmp_year;

-- The years before 1990 that a party reports: from its base year on.
CREATE TABLE tmp_early (party_id INTEGER, year_id INTEGER);
INSERT INTO tmp_early
SELECT p.id, y.id FROM tmp_party p, tmp_year y
WHERE (p.base = '1988' AND y.year IN ('1988', '1989'))
   OR (p.base = '1985-87' AND y.year = '1985-87')
   OR (p.base = '1989' AND y.year = '1989')
   OR (p.base = '1986' AND y.year = '1986');

-- Every party has one "Latest submission value" source per submission year. Where a
-- party resubmitted that year the latest version is 2 or 3 and the values of version 1
-- are kept as "Original submission value". Iceland's 2021 submission has no version.
CREATE TABLE tmp_src (id INTEGER, party_id INTEGER, s INTEGER, latest INTEGER, version INTEGER);
INSERT INTO tmp_src
SELECT p.id * 100 + (t.s - 2000) * 2, p.id, t.s, 1, 1 + (p.id * 7 + t.s) % 3
FROM tmp_party p, tmp_subm t;
INSERT INTO tmp_src
SELECT id + 1, party_id, s, 0, 1 FROM tmp_src WHERE version > 1;

INSERT INTO Infosource (id, party_id, submission_year, version_no, INFOSOURCE_TYPE,
                        CV_ENERGY_REFERENCE_APPROACH)
SELECT src.id, src.party_id, CAST(src.s AS TEXT),
       CASE WHEN p.name = 'Iceland' AND src.s = 2021 AND src.latest = 1 THEN NULL
            ELSE CAST(src.version AS TEXT) END,
       CASE WHEN src.latest = 1 THEN 'Latest submission value' ELSE 'Original submission value' END,
       CASE WHEN p.name = 'New Zealand' AND src.s >= 2021 THEN 'NCV' ELSE p.cv END
FROM tmp_src src JOIN tmp_party p ON p.id = src.party_id
ORDER BY src.id;

------------------------------------------------------------------------------------
-- Dimensions and their instances
------------------------------------------------------------------------------------

INSERT INTO Dimension VALUES
    (688, 'Gas'), (689, 'Parameter'), (690, 'Classification'),
    (691, 'AWMS'), (692, 'Category'), (693, 'Measure');

-- uid NULL: a unique identifier is made from the id below. The five main fuel types
-- and the implied-emission-factor measure carry the identifiers the program knows.
CREATE TABLE tmp_inst (id INTEGER, dim INTEGER, name TEXT, parent INTEGER, uid TEXT, gwp REAL);
INSERT INTO tmp_inst VALUES
    -- categories
    (38350, 692, 'Energy', NULL, NULL, NULL),
    (38353, 692, 'Fuel combustion', 38350, NULL, NULL),
    (38354, 692, 'Energy industries', 38353, NULL, NULL),
    (38355, 692, 'Manufacturing industries and construction', 38353, NULL, NULL),
    (38356, 692, 'Transport', 38353, NULL, NULL),
    (38357, 692, 'Other sectors', 38353, NULL, NULL),
    (38358, 692, 'Fugitive emissions from fuels', 38350, NULL, NULL),
    (38360, 692, 'Industrial processes and product use', NULL, NULL, NULL),
    (38361, 692, 'Mineral industry', 38360, NULL, NULL),
    (38362, 692, 'Chemical industry', 38360, NULL, NULL),
    (38364, 692, 'Non-energy products from fuels and solvent use', 38360, NULL, NULL),
    (38365, 692, 'Product uses as substitutes for ODS', 38360, NULL, NULL),
    (38366, 692, 'Other product manufacture and use', 38360, NULL, NULL),
    (38370, 692, 'Agriculture', NULL, NULL, NULL),
    (38371, 692, 'Enteric fermentation', 38370, NULL, NULL),
    (38372, 692, 'Manure management', 38370, NULL, NULL),
    (38373, 692, 'Agricultural soils', 38370, NULL, NULL),
    (38380, 692, 'Land use, land-use change and forestry', NULL, NULL, NULL),
    (38381, 692, 'Forest land', 38380, NULL, NULL),
    (38390, 692, 'Waste', NULL, NULL, NULL),
    (38391, 692, 'Solid waste disposal', 38390, NULL, NULL),
    (38392, 692, 'Wastewater treatment and discharge', 38390, NULL, NULL),
    -- classifications: fuels
    (40000, 690, 'All fuels', NULL, NULL, NULL),
    (40001, 690, 'Liquid fuels', 40000, '{0B9C0386-0ECB-4D85-9306-B8E3CBDE35A2}', NULL),
    (40002, 690, 'Solid fuels', 40000, '{B73098E2-62C5-4306-AA0A-9D5DFD5384BC}', NULL),
    (40003, 690, 'Gaseous fuels', 40000, '{4CBBE0A7-D555-43F3-9ECE-5873AFBAB19B}', NULL),
    (40004, 690, 'Other fossil fuels', 40000, '{C34C995D-30FD-4126-9D84-020FCEC4D1C3}', NULL),
    (40005, 690, 'Peat', 40000, '{0A513EFF-55E9-4530-A469-787D7B550DB6}', NULL),
    (40006, 690, 'Biomass', 40000, NULL, NULL),
    (40011, 690, 'Gasoline', 40001, NULL, NULL),
    (40012, 690, 'Diesel oil', 40001, NULL, NULL),
    (40013, 690, 'Liquefied petroleum gases (LPG)', 40001, NULL, NULL),
    (40031, 690, 'Natural gas', 40003, NULL, NULL),
    (40061, 690, 'Biodiesel', 40006, NULL, NULL),
    -- classifications: livestock and others
    (40100, 690, 'Livestock', NULL, NULL, NULL),
    (40101, 690, 'Dairy cattle', 40100, NULL, NULL),
    (40102, 690, 'Non-dairy cattle', 40100, NULL, NULL),
    (40103, 690, 'Sheep', 40100, NULL, NULL),
    (40104, 690, 'Swine', 40100, NULL, NULL),
    (40105, 690, 'Other livestock (please specify)', 40100, NULL, NULL),
    (40200, 690, 'Cement production', NULL, NULL, NULL),
    (40201, 690, 'Lime production', NULL, NULL, NULL),
    (40202, 690, 'Nitric acid production', NULL, NULL, NULL),
    (40203, 690, 'Ammonia production', NULL, NULL, NULL),
    (40900, 690, 'No classification', NULL, NULL, NULL),
    -- gases; NMVOC is an indirect gas without a global warming potential
    (41501, 688, 'CO2', NULL, NULL, 1),
    (41502, 688, 'CH4', NULL, NULL, 25),
    (41503, 688, 'N2O', NULL, NULL, 298),
    (41504, 688, 'HFC-134a', NULL, NULL, 1430),
    (41505, 688, 'SF6', NULL, NULL, 22800),
    (41506, 688, 'NMVOC', NULL, NULL, NULL),
    -- animal waste management systems
    (41001, 691, 'Not applicable', NULL, NULL, NULL),
    (41002, 691, 'Anaerobic lagoon', NULL, NULL, NULL),
    (41003, 691, 'Liquid system', NULL, NULL, NULL),
    (41004, 691, 'Solid storage and dry lot', NULL, NULL, NULL),
    (41005, 691, 'Pasture, range and paddock', NULL, NULL, NULL),
    -- parameters
    (42001, 689, 'Not applicable', NULL, NULL, NULL),
    (42002, 689, 'Fuel consumption', NULL, NULL, NULL),
    (42003, 689, 'Population', NULL, NULL, NULL),
    (42004, 689, 'Production', NULL, NULL, NULL),
    (42005, 689, 'Area', NULL, NULL, NULL),
    (42006, 689, 'Amount of waste', NULL, NULL, NULL),
    (42007, 689, 'Allocation by AWMS', NULL, NULL, NULL),
    (42008, 689, 'Documentation', NULL, NULL, NULL),
    -- measures
    (43001, 693, 'Emissions', NULL, NULL, NULL),
    (43002, 693, 'Activity data', NULL, NULL, NULL),
    (43003, 693, 'Implied emission factor', NULL, '{27B4252E-5E70-4786-B734-4AA0F8820EB0}', NULL),
    (43004, 693, 'Net emissions/removals', NULL, NULL, NULL),
    (43005, 693, 'Additional information', NULL, NULL, NULL);

-- A made identifier: upper-case hexadecimal in braces, version-4 layout, from the id.
INSERT INTO DimensionInstance (ID, Dimension_ID, name, DIM_INST_UID, DIM_INST_ID, GWP)
SELECT id, dim, name,
       COALESCE(uid,
           '{' || printf('%08X', (id * 2654435761) % 4294967296)
           || '-' || printf('%04X', (id * 40503) % 65536)
           || '-4' || printf('%03X', (id * 2897) % 4096)
           || '-' || printf('%04X', 32768 + (id * 7919) % 16384)
           || '-' || printf('%08X%04X', (id * 2246822519) % 4294967296, (id * 48271) % 65536)
           || '}'),
       parent, gwp
FROM tmp_inst ORDER BY id;

------------------------------------------------------------------------------------
-- Units and conversions
------------------------------------------------------------------------------------

INSERT INTO Unit VALUES
    (1,  'kt',            'mass'),
    (2,  't',             'mass'),
    (3,  'Gg',            'mass'),
    (4,  'Mt',            'mass'),
    (5,  'TJ',            'energy'),
    (6,  'PJ',            'energy'),
    (7,  't/TJ',          'emission factor'),
    (8,  'kg/TJ',         'emission factor'),
    (9,  'g/GJ',          'emission factor'),
    (10, 'NO UNIT',       'no unit'),
    (11, 'kha',           'area'),
    (12, 'ha',            'area'),
    (13, '1000s',         'number'),
    (14, 'kg/head/yr',    'emission factor'),
    (15, '%',             'fraction'),
    (16, 'kt CO2 eq',     'CO2 equivalent'),
    (17, 'Mt CO2 eq',     'CO2 equivalent'),
    (18, 't/t',           'emission factor'),
    (19, 'kg',            'mass');

-- value in UNIT_ID = value in UNIT_ID_FROM_UNIT * MULTIPLIER. Each direction has a row
-- of its own. The identity row for kt is how the table came; the kt -> kg row was
-- never filled in and holds 0, which converts nothing: values shown in kg keep kt.
INSERT INTO UNIT_CONVERSION VALUES
    (1, 2, 1000), (2, 1, 0.001),
    (1, 3, 1),    (3, 1, 1),
    (1, 4, 0.001), (4, 1, 1000),
    (2, 3, 0.001), (3, 2, 1000),
    (2, 4, 0.000001), (4, 2, 1000000),
    (1, 19, 0),   (19, 1, 0.000001),
    (2, 19, 1000), (19, 2, 0.001),
    (1, 1, 1),
    (5, 6, 0.001), (6, 5, 1000),
    (7, 8, 1000), (8, 7, 0.001),
    (8, 9, 1),    (9, 8, 1),
    (11, 12, 1000), (12, 11, 0.001),
    (16, 17, 0.001), (17, 16, 1000);

------------------------------------------------------------------------------------
-- Variables
------------------------------------------------------------------------------------

-- Working list of variables with what the values are made from:
--   kind: AD (activity data), EM (emissions), IEF, POP, PROD, SHARE, AREA, NET, TXT
--   base: value of kind AD/POP/... for a party of size 1 in 1990; for IEF the factor
--   fuel: the fuel or animal whose activity the value follows
--   hist: 1 when the variable is also in the submissions before the latest
--   cov:  percentage of parties that report it
CREATE TABLE tmp_var (
    id INTEGER, name TEXT, cat INTEGER, cls INTEGER, gas INTEGER, measure INTEGER,
    par INTEGER, awms INTEGER, unit INTEGER, value_type TEXT, var_type TEXT,
    kind TEXT, base REAL, hist INTEGER, cov INTEGER, method TEXT, ef TEXT);

-- Fuel combustion: the category, its fuels, and per fuel the factors on NCV basis.
CREATE TABLE tmp_ecat (cat INTEGER, code TEXT, name TEXT, share REAL, ord INTEGER);
INSERT INTO tmp_ecat VALUES
    (38353, '1.A',   'Fuel combustion', 1.0, 0),
    (38354, '1.A.1', 'Energy industries', 0.38, 1),
    (38355, '1.A.2', 'Manufacturing industries and construction', 0.22, 2),
    (38356, '1.A.3', 'Transport', 0.25, 3),
    (38357, '1.A.4', 'Other sectors', 0.15, 4);

-- ad: TJ per size unit in 1990 (of all fuel combustion; the categories take their share,
-- so the single road fuels add up to about the liquid fuels of 1.A.3); co2 t/TJ, ch4 and
-- n2o kg/TJ; cov: percentage of parties using it
CREATE TABLE tmp_fuel (cls INTEGER, name TEXT, ad REAL, co2 REAL, ch4 REAL, n2o REAL, cov INTEGER);
INSERT INTO tmp_fuel VALUES
    (40001, 'Liquid fuels',       52000, 73.6,  3.2, 0.6, 100),
    (40002, 'Solid fuels',        41000, 96.1, 10.0, 1.5,  75),
    (40003, 'Gaseous fuels',      38000, 56.1,  1.0, 0.1,  95),
    (40004, 'Other fossil fuels',  1800, 91.7, 30.0, 4.0,  40),
    (40005, 'Peat',                 900, 106.0, 2.0, 1.5, 100),
    (40006, 'Biomass',             6500, 100.0, 30.0, 4.0,  70),
    (40011, 'Gasoline',           22000, 69.3, 25.0, 8.0, 100),
    (40012, 'Diesel oil',         27000, 74.1,  3.9, 3.9, 100),
    (40013, 'Liquefied petroleum gases (LPG)', 1500, 63.1, 62.0, 0.2, 60),
    (40031, 'Natural gas',         2000, 56.1, 92.0, 3.0, 45);

-- What is reported for a fuel: activity, emissions and implied factors of each gas.
CREATE TABLE tmp_ekind (k INTEGER, label TEXT, kind TEXT, gas INTEGER, measure INTEGER,
                        par INTEGER, unit INTEGER);
INSERT INTO tmp_ekind VALUES
    (1, 'Fuel consumption',            'AD',  NULL,  43002, 42002, 5),
    (2, 'CO2 emissions',               'EM',  41501, 43001, 42001, 1),
    (3, 'CH4 emissions',               'EM',  41502, 43001, 42001, 1),
    (4, 'N2O emissions',               'EM',  41503, 43001, 42001, 1),
    (5, 'CO2 implied emission factor', 'IEF', 41501, 43003, 42001, 7),
    (6, 'CH4 implied emission factor', 'IEF', 41502, 43003, 42001, 8),
    (7, 'N2O implied emission factor', 'IEF', 41503, 43003, 42001, 8);

-- Main fuel types in every fuel-combustion category; the single fuels of road
-- transport in 1.A.3 only. Subcategories are reported by fewer parties than 1.A.
INSERT INTO tmp_var (id, name, cat, cls, gas, measure, par, awms, unit, value_type,
                     var_type, kind, base, hist, cov, method, ef)
SELECT 20000 + c.ord * 1000 + (f.cls % 100) * 10 + k.k,
       c.code || ' ' || c.name || ' - ' || f.name || ' - ' || k.label,
       c.cat, f.cls, k.gas, k.measure, k.par, 41001, k.unit, 'DOUBLE_VALUE', 'CRF_VAR',
       k.kind,
       CASE k.kind WHEN 'AD' THEN f.ad * c.share
                   WHEN 'IEF' THEN CASE k.gas WHEN 41501 THEN f.co2 WHEN 41502 THEN f.ch4 ELSE f.n2o END
                   ELSE f.ad * c.share
                        * CASE k.gas WHEN 41501 THEN f.co2 / 1000.0
                                     WHEN 41502 THEN f.ch4 / 1000000.0
                                     ELSE f.n2o / 1000000.0 END END,
       CASE WHEN c.ord = 0 AND ((k.k = 2 AND f.cls IN (40001, 40002, 40003))
                                OR (k.k = 5 AND f.cls IN (40001, 40003))) THEN 1 ELSE 0 END,
       CASE WHEN c.ord = 0 THEN f.cov
            WHEN f.cls > 40010 THEN f.cov / 4
            WHEN c.ord = 3 AND f.cls IN (40002, 40004, 40005) THEN 0
            ELSE f.cov / 6 END,
       CASE WHEN k.kind = 'EM' THEN 'T1,T2' END,
       CASE WHEN k.kind = 'EM' THEN CASE WHEN k.gas = 41501 THEN 'CS,D' ELSE 'D' END END
FROM tmp_ecat c, tmp_fuel f, tmp_ekind k
WHERE (f.cls < 40010 OR c.cat = 38356)
  AND NOT (c.ord > 0 AND k.k IN (6, 7));

-- Everything else, one row per variable.
INSERT INTO tmp_var (id, name, cat, cls, gas, measure, par, awms, unit, value_type,
                     var_type, kind, base, hist, cov, method, ef) VALUES
    -- Energy as a whole
    (11001, '1 Energy - Total CO2 emissions', 38350, 40900, 41501, 43001, 42001, 41001, 1, 'DOUBLE_VALUE', 'CRF_VAR', 'EM', 10200, 1, 100, NULL, NULL),
    (11002, '1 Energy - Total CH4 emissions', 38350, 40900, 41502, 43001, 42001, 41001, 1, 'DOUBLE_VALUE', 'CRF_VAR', 'EM', 19, 0, 100, NULL, NULL),
    (11003, '1 Energy - Total N2O emissions', 38350, 40900, 41503, 43001, 42001, 41001, 1, 'DOUBLE_VALUE', 'CRF_VAR', 'EM', 0.13, 0, 100, NULL, NULL),
    (11004, '1 Energy - Total GHG emissions', 38350, 40900, NULL, 43001, 42001, 41001, 16, 'DOUBLE_VALUE', 'CRF_VAR', 'EM', 11600, 0, 100, NULL, NULL),
    (11005, '1 Energy - Documentation', 38350, 40900, NULL, 43005, 42008, 41001, 10, 'STRING_VALUE', 'CRF_VAR', 'TXT', NULL, 0, 100, NULL, NULL),
    (11006, '1.A Fuel combustion - Reference approach - Notes', 38353, 40900, NULL, 43005, 42008, 41001, 10, 'STRING_VALUE', 'CRF_VAR', 'TXT', NULL, 1, 70, NULL, NULL),
    (11007, '1.A.2 Manufacturing industries and construction - Other (please specify) - CO2 emissions', 38355, 40900, 41501, 43001, 42001, 41001, 1, 'DOUBLE_VALUE', 'CRF_CS_VAR', 'EM', 40, 0, 30, 'T1', 'D'),
    (11008, '1.A.4 Other sectors - Other (please specify) - Fuel consumption', 38357, 40900, NULL, 43002, 42002, 41001, 5, 'DOUBLE_VALUE', 'CRF_CS_VAR', 'AD', 300, 0, 25, NULL, NULL),
    (11009, '1.A.4 Other sectors - Other (please specify) - Description', 38357, 40900, NULL, 43005, 42008, 41001, 10, 'STRING_VALUE', 'CRF_CS_VAR', 'TXT', NULL, 0, 25, NULL, NULL),
    (11010, '1.B Fugitive emissions from fuels - CO2 emissions', 38358, 40900, 41501, 43001, 42001, 41001, 1, 'DOUBLE_VALUE', 'CRF_VAR', 'EM', 45, 0, 95, 'T1', 'D'),
    (11011, '1.B Fugitive emissions from fuels - CH4 emissions', 38358, 40900, 41502, 43001, 42001, 41001, 1, 'DOUBLE_VALUE', 'CRF_VAR', 'EM', 18, 0, 95, 'T1,T2', 'CS,D'),
    (11012, '1.B Fugitive emissions from fuels - NMVOC emissions', 38358, 40900, 41506, 43001, 42001, 41001, 1, 'DOUBLE_VALUE', 'CRF_VAR', 'EM', 6, 0, 80, 'T1', 'D'),
    -- a variable without a unit: kept in the catalogue, never listed
    (11013, '1.B Fugitive emissions from fuels - Former flaring data', 38358, 40900, NULL, 43002, 42002, 41001, NULL, 'DOUBLE_VALUE', 'CRF_VAR', 'AD', 1, 0, 0, NULL, NULL),
    -- Industrial processes; production has no unit of its own and is stored in kt or t
    (12001, '2.A Mineral industry - Cement production - CO2 emissions', 38361, 40200, 41501, 43001, 42001, 41001, 1, 'DOUBLE_VALUE', 'CRF_VAR', 'EM', 220, 0, 90, 'T2', 'CS'),
    (12002, '2.A Mineral industry - Cement production - Clinker production', 38361, 40200, NULL, 43002, 42004, 41001, 10, 'DOUBLE_VALUE', 'CRF_VAR', 'PROD', 420, 0, 90, NULL, NULL),
    (12003, '2.A Mineral industry - Cement production - CO2 implied emission factor', 38361, 40200, 41501, 43003, 42001, 41001, 18, 'DOUBLE_VALUE', 'CRF_VAR', 'IEF', 0.52, 0, 90, NULL, NULL),
    (12004, '2.A Mineral industry - Lime production - CO2 emissions', 38361, 40201, 41501, 43001, 42001, 41001, 1, 'DOUBLE_VALUE', 'CRF_VAR', 'EM', 60, 0, 75, 'T1', 'D'),
    (12005, '2.B Chemical industry - Nitric acid production - N2O emissions', 38362, 40202, 41503, 43001, 42001, 41001, 1, 'DOUBLE_VALUE', 'CRF_VAR', 'EM', 1.4, 0, 60, 'T2,T3', 'PS'),
    (12006, '2.B Chemical industry - Ammonia production - CO2 emissions', 38362, 40203, 41501, 43001, 42001, 41001, 1, 'DOUBLE_VALUE', 'CRF_VAR', 'EM', 90, 0, 55, 'T1', 'CS'),
    (12007, '2.B Chemical industry - Ammonia production - Production', 38362, 40203, NULL, 43002, 42004, 41001, 10, 'DOUBLE_VALUE', 'CRF_VAR', 'PROD', 60, 0, 55, NULL, NULL),
    (12008, '2.D Non-energy products from fuels and solvent use - NMVOC emissions', 38364, 40900, 41506, 43001, 42001, 41001, 1, 'DOUBLE_VALUE', 'CRF_VAR', 'EM', 14, 0, 95, 'T1', 'D'),
    (12009, '2.D Non-energy products from fuels and solvent use - CO2 emissions', 38364, 40900, 41501, 43001, 42001, 41001, 1, 'DOUBLE_VALUE', 'CRF_VAR', 'EM', 25, 0, 95, 'T1', 'D'),
    (12010, '2.F Product uses as substitutes for ODS - HFC-134a emissions', 38365, 40900, 41504, 43001, 42001, 41001, 2, 'DOUBLE_VALUE', 'CRF_VAR', 'EM', 120, 0, 100, 'T2', 'CS'),
    (12011, '2.G Other product manufacture and use - SF6 emissions', 38366, 40900, 41505, 43001, 42001, 41001, 2, 'DOUBLE_VALUE', 'CRF_VAR', 'EM', 2.5, 0, 100, 'T2', 'D'),
    (12012, '2.G Other product manufacture and use - Other (please specify) - SF6 emissions', 38366, 40900, 41505, 43001, 42001, 41001, 2, 'DOUBLE_VALUE', 'CRF_CS_VAR', 'EM', 0.4, 0, 20, 'T1', 'D'),
    -- Agriculture
    (13001, '3.A Enteric fermentation - Dairy cattle - Population', 38371, 40101, NULL, 43002, 42003, 41001, 13, 'DOUBLE_VALUE', 'CRF_VAR', 'POP', 110, 0, 100, NULL, NULL),
    (13002, '3.A Enteric fermentation - Dairy cattle - CH4 emissions', 38371, 40101, 41502, 43001, 42001, 41001, 1, 'DOUBLE_VALUE', 'CRF_VAR', 'EM', 13.5, 1, 100, 'T2', 'CS'),
    (13003, '3.A Enteric fermentation - Dairy cattle - CH4 implied emission factor', 38371, 40101, 41502, 43003, 42001, 41001, 14, 'DOUBLE_VALUE', 'CRF_VAR', 'IEF', 123, 0, 100, NULL, NULL),
    (13004, '3.A Enteric fermentation - Non-dairy cattle - Population', 38371, 40102, NULL, 43002, 42003, 41001, 13, 'DOUBLE_VALUE', 'CRF_VAR', 'POP', 260, 0, 75, NULL, NULL),
    (13005, '3.A Enteric fermentation - Non-dairy cattle - CH4 emissions', 38371, 40102, 41502, 43001, 42001, 41001, 1, 'DOUBLE_VALUE', 'CRF_VAR', 'EM', 14, 0, 100, 'T2', 'CS'),
    (13006, '3.A Enteric fermentation - Non-dairy cattle - CH4 implied emission factor', 38371, 40102, 41502, 43003, 42001, 41001, 14, 'DOUBLE_VALUE', 'CRF_VAR', 'IEF', 54, 0, 75, NULL, NULL),
    (13007, '3.A Enteric fermentation - Sheep - Population', 38371, 40103, NULL, 43002, 42003, 41001, 13, 'DOUBLE_VALUE', 'CRF_VAR', 'POP', 480, 0, 70, NULL, NULL),
    (13008, '3.A Enteric fermentation - Sheep - CH4 emissions', 38371, 40103, 41502, 43001, 42001, 41001, 1, 'DOUBLE_VALUE', 'CRF_VAR', 'EM', 3.8, 0, 95, 'T1', 'D'),
    (13009, '3.A Enteric fermentation - Sheep - CH4 implied emission factor', 38371, 40103, 41502, 43003, 42001, 41001, 14, 'DOUBLE_VALUE', 'CRF_VAR', 'IEF', 8, 0, 70, NULL, NULL),
    (13010, '3.A Enteric fermentation - Swine - Population', 38371, 40104, NULL, 43002, 42003, 41001, 13, 'DOUBLE_VALUE', 'CRF_VAR', 'POP', 700, 0, 75, NULL, NULL),
    (13011, '3.A Enteric fermentation - Swine - CH4 emissions', 38371, 40104, 41502, 43001, 42001, 41001, 1, 'DOUBLE_VALUE', 'CRF_VAR', 'EM', 1.05, 0, 100, 'T1', 'D'),
    (13012, '3.A Enteric fermentation - Swine - CH4 implied emission factor', 38371, 40104, 41502, 43003, 42001, 41001, 14, 'DOUBLE_VALUE', 'CRF_VAR', 'IEF', 1.5, 0, 75, NULL, NULL),
    (13013, '3.A Enteric fermentation - Other livestock (please specify) - Population', 38371, 40105, NULL, 43002, 42003, 41001, 13, 'DOUBLE_VALUE', 'CRF_CS_VAR', 'POP', 30, 0, 35, NULL, NULL),
    (13014, '3.A Enteric fermentation - Other livestock (please specify) - CH4 emissions', 38371, 40105, 41502, 43001, 42001, 41001, 1, 'DOUBLE_VALUE', 'CRF_CS_VAR', 'EM', 0.3, 0, 35, 'T1', 'D'),
    (13015, '3.A Enteric fermentation - Other livestock (please specify) - Description', 38371, 40105, NULL, 43005, 42008, 41001, 10, 'STRING_VALUE', 'CRF_CS_VAR', 'TXT', NULL, 0, 35, NULL, NULL),
    (13020, '3.B Manure management - Dairy cattle - CH4 emissions', 38372, 40101, 41502, 43001, 42001, 41001, 1, 'DOUBLE_VALUE', 'CRF_VAR', 'EM', 2.6, 0, 100, 'T2', 'CS'),
    (13021, '3.B Manure management - Dairy cattle - N2O emissions', 38372, 40101, 41503, 43001, 42001, 41001, 1, 'DOUBLE_VALUE', 'CRF_VAR', 'EM', 0.09, 0, 100, 'T1', 'D'),
    (13022, '3.B Manure management - Swine - CH4 emissions', 38372, 40104, 41502, 43001, 42001, 41001, 1, 'DOUBLE_VALUE', 'CRF_VAR', 'EM', 4.1, 0, 100, 'T2', 'CS'),
    (13023, '3.B Manure management - Swine - N2O emissions', 38372, 40104, 41503, 43001, 42001, 41001, 1, 'DOUBLE_VALUE', 'CRF_VAR', 'EM', 0.05, 0, 100, 'T1', 'D'),
    (13030, '3.B Manure management - Dairy cattle - Anaerobic lagoon - Allocation', 38372, 40101, NULL, 43002, 42007, 41002, 15, 'DOUBLE_VALUE', 'CRF_VAR', 'SHARE', 8, 0, 40, NULL, NULL),
    (13031, '3.B Manure management - Dairy cattle - Liquid system - Allocation', 38372, 40101, NULL, 43002, 42007, 41003, 15, 'DOUBLE_VALUE', 'CRF_VAR', 'SHARE', 38, 0, 50, NULL, NULL),
    (13032, '3.B Manure management - Dairy cattle - Solid storage and dry lot - Allocation', 38372, 40101, NULL, 43002, 42007, 41004, 15, 'DOUBLE_VALUE', 'CRF_VAR', 'SHARE', 27, 0, 50, NULL, NULL),
    (13033, '3.B Manure management - Dairy cattle - Pasture, range and paddock - Allocation', 38372, 40101, NULL, 43002, 42007, 41005, 15, 'DOUBLE_VALUE', 'CRF_VAR', 'SHARE', 27, 0, 40, NULL, NULL),
    (13034, '3.B Manure management - Swine - Anaerobic lagoon - Allocation', 38372, 40104, NULL, 43002, 42007, 41002, 15, 'DOUBLE_VALUE', 'CRF_VAR', 'SHARE', 12, 0, 35, NULL, NULL),
    (13035, '3.B Manure management - Swine - Liquid system - Allocation', 38372, 40104, NULL, 43002, 42007, 41003, 15, 'DOUBLE_VALUE', 'CRF_VAR', 'SHARE', 63, 0, 50, NULL, NULL),
    (13036, '3.B Manure management - Swine - Solid storage and dry lot - Allocation', 38372, 40104, NULL, 43002, 42007, 41004, 15, 'DOUBLE_VALUE', 'CRF_VAR', 'SHARE', 25, 0, 40, NULL, NULL),
    (13040, '3.D Agricultural soils - N2O emissions', 38373, 40900, 41503, 43001, 42001, 41001, 1, 'DOUBLE_VALUE', 'CRF_VAR', 'EM', 1.9, 0, 100, 'T1,T2', 'CS,D'),
    (13041, '3.D Agricultural soils - Area of cultivated organic soils', 38373, 40900, NULL, 43002, 42005, 41001, 11, 'DOUBLE_VALUE', 'CRF_VAR', 'AREA', 12, 0, 70, NULL, NULL),
    (13042, '3 Agriculture - Documentation', 38370, 40900, NULL, 43005, 42008, 41001, 10, 'STRING_VALUE', 'CRF_VAR', 'TXT', NULL, 1, 100, NULL, NULL),
    -- LULUCF: net removals are negative
    (14001, '4.A Forest land - Net CO2 emissions/removals', 38381, 40900, 41501, 43004, 42001, 41001, 1, 'DOUBLE_VALUE', 'CRF_VAR', 'NET', -1400, 0, 100, 'T2,T3', 'CS'),
    (14002, '4.A Forest land - Area', 38381, 40900, NULL, 43002, 42005, 41001, 11, 'DOUBLE_VALUE', 'CRF_VAR', 'AREA', 900, 0, 60, NULL, NULL),
    -- Waste
    (15001, '5.A Solid waste disposal - CH4 emissions', 38391, 40900, 41502, 43001, 42001, 41001, 1, 'DOUBLE_VALUE', 'CRF_VAR', 'EM', 28, 1, 100, 'T2', 'CS,D'),
    (15002, '5.A Solid waste disposal - Amount of waste', 38391, 40900, NULL, 43002, 42006, 41001, 1, 'DOUBLE_VALUE', 'CRF_VAR', 'PROD', 900, 0, 60, NULL, NULL),
    (15003, '5.D Wastewater treatment and discharge - CH4 emissions', 38392, 40900, 41502, 43001, 42001, 41001, 1, 'DOUBLE_VALUE', 'CRF_VAR', 'EM', 6, 0, 100, 'T1', 'D'),
    (15004, '5.D Wastewater treatment and discharge - N2O emissions', 38392, 40900, 41503, 43001, 42001, 41001, 1, 'DOUBLE_VALUE', 'CRF_VAR', 'EM', 0.35, 0, 100, 'T1', 'D'),
    (15005, '5 Waste - Documentation', 38390, 40900, NULL, 43005, 42008, 41001, 10, 'STRING_VALUE', 'CRF_VAR', 'TXT', NULL, 0, 100, NULL, NULL);

INSERT INTO Variable (ID, Name, CAT_ID, CLS_ID, GAS_ID, MEASURE_ID, PAR_ID, AWMS_ID,
                      UNIT_ID, VALUE_TYPE, VARIABLE_TYPE)
SELECT id, name, cat, cls, gas, measure, par, awms, unit, value_type, var_type
FROM tmp_var ORDER BY id;

------------------------------------------------------------------------------------
-- Navigation tree
------------------------------------------------------------------------------------

-- Sectors (picture 0) and categories (picture 1) carry their code as a prefix; the
-- nodes below them (fuels, animals, gases, measures, parameters, systems: picture 2)
-- show the instance name alone.
CREATE TABLE tmp_node (id INTEGER, parent INTEGER, ord INTEGER, inst INTEGER, prefix TEXT, type INTEGER);
INSERT INTO tmp_node VALUES
    (1,   NULL, 1, 38350, '1',     0),
    (2,   NULL, 2, 38360, '2',     0),
    (3,   NULL, 3, 38370, '3',     0),
    (4,   NULL, 4, 38380, '4',     0),
    (5,   NULL, 5, 38390, '5',     0),
    (10,  1,    1, 38353, '1.A',   1),
    (11,  1,    2, 38358, '1.B',   1),
    (20,  2,    1, 38361, '2.A',   1),
    (21,  2,    2, 38362, '2.B',   1),
    (22,  2,    3, 38364, '2.D',   1),
    (23,  2,    4, 38365, '2.F',   1),
    (24,  2,    5, 38366, '2.G',   1),
    (30,  3,    1, 38371, '3.A',   1),
    (31,  3,    2, 38372, '3.B',   1),
    (32,  3,    3, 38373, '3.D',   1),
    (40,  4,    1, 38381, '4.A',   1),
    (50,  5,    1, 38391, '5.A',   1),
    (51,  5,    2, 38392, '5.D',   1),
    -- under 1.A: its subcategories first, then the measure of implied factors
    (101, 10,   1, 38354, '1.A.1', 1),
    (102, 10,   2, 38355, '1.A.2', 1),
    (103, 10,   3, 38356, '1.A.3', 1),
    (104, 10,   4, 38357, '1.A.4', 1),
    (105, 10,  20, 43003, NULL,    2),
    -- 1.B by gas
    (110, 11,   1, 41501, NULL,    2),
    (111, 11,   2, 41502, NULL,    2),
    (112, 11,   3, 41506, NULL,    2),
    -- 2.A by product, 2.B by product
    (200, 20,   1, 40200, NULL,    2),
    (201, 20,   2, 40201, NULL,    2),
    (210, 21,   1, 40202, NULL,    2),
    (211, 21,   2, 40203, NULL,    2),
    -- 3.A and 3.B by animal, 3.B further by manure management system
    (300, 30,   1, 40101, NULL,    2),
    (301, 30,   2, 40102, NULL,    2),
    (302, 30,   3, 40103, NULL,    2),
    (303, 30,   4, 40104, NULL,    2),
    (304, 30,   5, 40105, NULL,    2),
    (310, 31,   1, 40101, NULL,    1),
    (311, 31,   2, 40104, NULL,    1),
    (3100, 310, 1, 41002, NULL,    2),
    (3101, 310, 2, 41003, NULL,    2),
    (3102, 310, 3, 41004, NULL,    2),
    (3103, 310, 4, 41005, NULL,    2),
    (3110, 311, 1, 41002, NULL,    2),
    (3111, 311, 2, 41003, NULL,    2),
    (3112, 311, 3, 41004, NULL,    2),
    (320, 32,   1, 42005, NULL,    2),
    (400, 40,   1, 41501, NULL,    2),
    (401, 40,   2, 42005, NULL,    2),
    (500, 50,   1, 42006, NULL,    2),
    (510, 51,   1, 41502, NULL,    2),
    (511, 51,   2, 41503, NULL,    2);

-- 1.A by main fuel type, each by gas; 1.A.1 to 1.A.4 by main fuel type, and the
-- single road-transport fuels under 1.A.3.
INSERT INTO tmp_node
SELECT 1000 + f.cls % 100, 10, 10 + f.cls % 100, f.cls, NULL, 1
FROM tmp_fuel f WHERE f.cls < 40010;
INSERT INTO tmp_node
SELECT 10000 + (f.cls % 100) * 10 + g.n, 1000 + f.cls % 100, g.n, g.gas, NULL, 2
FROM tmp_fuel f, (SELECT 1 AS n, 41501 AS gas UNION ALL SELECT 2, 41502 UNION ALL SELECT 3, 41503) g
WHERE f.cls < 40010;
INSERT INTO tmp_node
SELECT 1000 + c.ord * 100 + f.cls % 100, 100 + c.ord, f.cls % 100, f.cls, NULL, 2
FROM tmp_ecat c, tmp_fuel f
WHERE c.ord > 0
  AND ((f.cls < 40010 AND NOT (c.ord = 3 AND f.cls IN (40002, 40004, 40005)))
       OR (f.cls > 40010 AND c.ord = 3));

INSERT INTO NavigationTree (TreenodeID, parentID, "Order", DIMENSIONINSTANCEUID, prefix, TYPE)
SELECT n.id, n.parent, n.ord, di.DIM_INST_UID, n.prefix, n.type
FROM tmp_node n JOIN DimensionInstance di ON di.ID = n.inst
ORDER BY n.id;

------------------------------------------------------------------------------------
-- Records
------------------------------------------------------------------------------------

-- One row per variable, party, source and inventory year that is reported:
--   * the latest submission holds every variable a party reports, the earlier ones
--     only the variables marked hist;
--   * "Original submission value" sources hold the first and the last year of the
--     hist variables, before the resubmission's recalculation;
--   * a party reports the years from 1990 (from its base year when that is earlier)
--     up to two years before the submission year.
-- The value is the variable's base, scaled by the party, a linear trend, a small
-- deterministic wiggle per year and a recalculation drift per submission. On a GCV
-- basis fuel consumption is higher and implied factors lower than on NCV basis.
-- Whether a party reports a variable is decided per fuel of a fuel-combustion category
-- and per animal of a livestock category, so that a party reports all of a fuel's or an
-- animal's variables or none; elsewhere per variable. h is a deterministic number from 0
-- to 99 for the pair; the party reports when h is below the variable's coverage.
-- nk: the parties just above the coverage report the fuel or the animal as not occurring
-- ("NO") for every year.
CREATE TABLE tmp_rep (var INTEGER, party INTEGER, nk TEXT);
INSERT INTO tmp_rep
SELECT var, party, CASE WHEN h >= cov THEN 'NO' END
FROM (SELECT v.id AS var, p.id AS party, v.cov, v.kind, v.cat, v.cls, p.name,
             (p.id * 37 + 11 * CASE WHEN v.cat BETWEEN 38353 AND 38357 OR v.cat IN (38371, 38372)
                                    THEN v.cat * 1000 + v.cls % 1000 ELSE v.id END) % 100 AS h
      FROM tmp_var v, tmp_party p)
WHERE (h < cov OR (h < cov + 5 AND kind IN ('AD', 'EM', 'POP', 'IEF') AND cat IN (38353, 38371)))
  -- peat is burnt only where it is dug
  AND (cls <> 40005 OR name IN ('Finland', 'Ireland', 'Estonia', 'Sweden', 'Latvia', 'Lithuania'));

CREATE TABLE tmp_cell (var INTEGER, party INTEGER, src INTEGER, latest INTEGER, s INTEGER,
                       year INTEGER, yn INTEGER, cv TEXT, nk TEXT);
INSERT INTO tmp_cell
SELECT r.var, r.party, src.id, src.latest, src.s, y.id, y.yn, i.CV_ENERGY_REFERENCE_APPROACH, r.nk
FROM tmp_rep r
JOIN tmp_var v ON v.id = r.var
JOIN tmp_src src ON src.party_id = r.party
JOIN Infosource i ON i.id = src.id
JOIN tmp_year y ON y.yn IS NOT NULL
WHERE (src.s = 2023 OR v.hist = 1)
  AND (src.latest = 1 OR (v.hist = 1 AND y.yn IN (1990, src.s - 2)))
  AND y.yn <= src.s - 2
  AND (y.yn >= 1990 OR EXISTS (SELECT 1 FROM tmp_early e WHERE e.party_id = r.party AND e.year_id = y.id))
  AND (v.kind <> 'TXT' OR y.yn = src.s - 2);

-- mark: a deterministic number from 0 to 96 that picks single cells with a notation key
-- (NE, IE), the value 0, or both a value and a key (C with its value, NA with 0).
INSERT INTO Record (infosource_id, inv_year_id, variable_id, unit_id, num_value,
                    String_value, NK, Method, EF_used)
SELECT c.src, c.year, c.var,
       -- production without a unit of its own: most parties report kt, five report t
       CASE WHEN v.unit = 10 AND v.kind = 'PROD'
            THEN CASE WHEN c.party % 8 = 3 THEN 2 ELSE 1 END
            ELSE v.unit END,
       CASE WHEN v.kind = 'TXT' OR c.nk IS NOT NULL THEN NULL
            WHEN c.mark IN (1, 2) THEN NULL
            WHEN c.mark IN (3, 5) THEN 0
            WHEN v.unit = 10 AND v.kind = 'PROD' AND c.party % 8 = 3 THEN round(c.val * 1000, 1)
            WHEN v.kind IN ('IEF', 'SHARE') THEN c.val
            ELSE round(c.val, 4) END,
       CASE WHEN v.kind <> 'TXT' THEN NULL
            WHEN v.id = 11006 THEN 'Reference approach within 2% of the sectoral approach in ' || (c.s - 2) || '.'
            WHEN v.var_type = 'CRF_CS_VAR' THEN 'Country-specific entry, see NIR chapter ' || (3 + c.party % 5) || '.'
            ELSE 'Methods unchanged from the ' || (c.s - 1) || ' submission; see NIR section '
                 || (1 + c.var % 7) || '.' || (1 + c.party % 4) || '.' END,
       CASE WHEN v.kind = 'TXT' THEN NULL
            WHEN c.nk IS NOT NULL THEN c.nk
            WHEN c.mark = 1 THEN 'NE'
            WHEN c.mark = 2 THEN 'IE'
            WHEN c.mark = 4 THEN 'C'
            WHEN c.mark = 5 THEN 'NA'
            END,
       CASE WHEN c.nk IS NULL THEN v.method END, CASE WHEN c.nk IS NULL THEN v.ef END
FROM (
    SELECT c.*, (c.var * 131 + c.party * 71 + c.yn * c.yn * 17) % 97 AS mark,
           v.base * CASE WHEN v.kind IN ('IEF', 'SHARE') THEN 1 ELSE p.size END
           * CASE WHEN v.kind IN ('IEF', 'SHARE') THEN 1 + p.trend * 0.05 * (c.yn - 1990) / 31.0
                  WHEN v.kind = 'NET' THEN 1 - 0.3 * (c.yn - 1990) / 31.0
                  ELSE 1 + p.trend * (c.yn - 1990) / 31.0 END
           * (1 + ((c.yn * 7 + c.party * 13 + c.var * 3) % 11 - 5) / 250.0)
           * (1 + (c.s - 2023) * ((c.party + c.var) % 5 - 2) * 0.003 - (1 - c.latest) * 0.011)
           * CASE WHEN c.cv = 'GCV' AND v.kind IN ('AD', 'IEF') AND v.cat BETWEEN 38353 AND 38357
                  -- net to gross calorific value: 0.9 for gas, 0.95 for the others
                  THEN CASE WHEN v.kind = 'AD' THEN 1 / CASE WHEN v.cls IN (40003, 40031) THEN 0.9 ELSE 0.95 END
                            ELSE CASE WHEN v.cls IN (40003, 40031) THEN 0.9 ELSE 0.95 END END
                  ELSE 1 END AS val
    FROM tmp_cell c
    JOIN tmp_party p ON p.id = c.party
    JOIN tmp_var v ON v.id = c.var
    ) c
JOIN tmp_var v ON v.id = c.var
ORDER BY c.var, c.party, c.s, c.latest DESC, c.year;

------------------------------------------------------------------------------------
DROP TABLE tmp_cell;
DROP TABLE tmp_rep;
DROP TABLE tmp_node;
DROP TABLE tmp_ekind;
DROP TABLE tmp_fuel;
DROP TABLE tmp_ecat;
DROP TABLE tmp_var;
DROP TABLE tmp_inst;
DROP TABLE tmp_src;
DROP TABLE tmp_early;
DROP TABLE tmp_year;
DROP TABLE tmp_subm;
DROP TABLE tmp_party;
